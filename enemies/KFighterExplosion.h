#pragma once

#include "enemies/KExplosion.h"
#include "enemies/KGibs.h"

class CKFighter;

// The small explosion, with which fighters, drones, meteors and bonuses burst: a blast and a flash, a ring of
// fire, ten jets and, with the gibs setting, sparks and wreckage. It lasts a little over seven seconds.
class CKFighterExplosion final : public CKExplosion {
public:
    // A bonus has only the flash. The others differ in their wreckage, and a meteor's blast is larger.
    enum class Kind { Bonus, Fighter, Drone, Scrap, Meteor };

    // The gibs setting counts as it stands now.
    CKFighterExplosion(Kind kind, bool silent, bool wantGibs);

    // Both do nothing while it runs. The wreckage drifts with `velocity`.
    void StartAt(const Vec3& point, const Vec3& velocity);
    void StartFromObject(const CKFighter& fighter, const Vec3& velocity);

    void Activate(bool on, bool withSound);

private:
    Status Build() override;
    void Ignite() override;
    void Advance(float dt) override;

    Kind kind;
    bool silent;
    CKFireball fire;
    std::optional<CKGibs> gibs;
};
