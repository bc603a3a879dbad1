#pragma once

#include "enemies/KCapitalShip.h"
#include "enemies/KFighter.h"

struct DestroyerKind;

// The enemy's carrier. It makes slow runs at its aim centre, with front guns for a player dead ahead and top
// guns for one above it, lets its drones go one by one when he is close, and now and then sends a heavy
// volley at the planet. The drones are its own even when launched, and die with it.
class CKDestroyer final : public CKCapitalShip {
public:
    static constexpr int kTypeCount = 8;

    explicit CKDestroyer(int type);

    // Sends it from a point towards an aim centre, with full health, and enters it in `fighterList`.
    void Launch(const Vec3& from, const Vec3& newAimCentre, int fleet);

    Vec3 aimCentre{0.0f}; // where it flies and where its top guns point

private:
    struct Fire {
        CKSpray smoke;
        Vec3 offset{0.0f};
    };

    // KDestroyer.cpp
    Status Build() override;
    void Advance(float dt) override;
    void LaunchDrone(float distance, float dt);
    void Steer(float distance, float dt);
    void ReportToHud(const Bearing& bearing, bool attacking) const;
    void UpdateEngineFlames(float dt);

    // KDestroyerGuns.cpp
    void FireGuns(const Bearing& bearing, float dt);
    bool ThreatensPlanet() const;
    void FireHeavyVolley(const Bearing& bearing);
    void FireTopGuns(float distance);
    void FireFrontGuns(float distance);

    // KDestroyerHits.cpp
    void DamageHull(float damage) override;
    void CatchFire();
    void Die() override;
    void Blast(const Vec3& point) override;
    void Explode() override;

    const DestroyerKind* kind; // null for an unknown type
    float cruiseSpeed = 0.0f;

    std::array<CKBattery, 2> frontGuns;
    CKBattery topGuns;
    CKBattery heavyGuns;

    std::vector<std::unique_ptr<CKFighter>> fighters;
    size_t launchedCount = 0;
    float launchTimer = 0.0f;

    std::vector<Fire> fires; // none without the smoke setting
};
