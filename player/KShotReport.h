#pragma once

#include "Korvel/messages/KCombatMessages.h"

// One of the player's shots as the bus knows it. It announces where it is, hears what it has struck, and can
// shoot down an enemy rocket.
class CKShotReport {
public:
    CKShotReport(int weaponId, int index) : weaponId(weaponId), tag{index} {}

    void Post(const Vec3& origin, const Vec3& direction, float damage, float length) const;
    // For a bolt or a rocket that has flown from `from` to `to` in this frame.
    void PostFlight(const Vec3& from, const Vec3& to, const Vec3& direction) const;

    // The first answer to last frame's post.
    std::optional<ShotHit> Hit() const;

    // Each stops one enemy rocket at most, and counts as a hit in the next frame.
    // A bolt or a rocket that flies from `from` to `to` in this frame, while the rockets fly on too. Gives
    // where the rocket was stopped.
    std::optional<Vec3> InterceptOnTheWay(const Vec3& from, const Vec3& to) const;
    // A beam.
    void InterceptAlong(const Vec3& from, const Vec3& to) const;

private:
    void ShootDown(const EnemyShot& rocket, const std::optional<Vec3>& hitPoint) const;

    int weaponId;
    ShotTag tag;
};
