#pragma once

#include "enemies/KShip.h"

struct FighterKind;

// Every small enemy craft. Types 0 to 7 are fighters, which make run after run at their goal, firing at the
// player when their nose is on him and breaking off at the last moment. Types 8, 10 and 11 are drones that
// drift in a straight line and detonate at their goal, 9 is a meteor bound for the planet, and 12 a gun that
// stays where it is put.
class CKFighter final : public CKShip {
public:
    static constexpr int kTypeCount = 13;

    explicit CKFighter(int type);

    // Sends it from a point towards a goal, with full health, and enters it in `fighterList`.
    void Launch(const Vec3& from, const Vec3& newGoal, int fleet);

    // Also lights a meteor's tail.
    void SetHealth(float newHull, float newShield, float newRegen) override;

    // An explosion and no more: no score, no bonus, no report.
    void SelfDestruct();

    bool IsMeteor() const;

    Vec3 goal{0.0f};     // the player is at the origin
    bool canFire = true; // drones and the gun fire regardless

private:
    // KFighter.cpp
    Status Build() override;
    Status BuildDogfighter();
    Status BuildMeteor();
    void Advance(float dt) override;
    void FireGuns(const Bearing& bearing, float dt);
    void ReportToHud(const Bearing& bearing) const;
    void UpdateEngineFlames(float dt);
    void ReportKill() const;

    // KFighterFlight.cpp
    void Fly(const Bearing& bearing, float dt);
    void Dogfight(float distance, float dt);
    void Evade(float dt);
    void BreakOff();
    void Drift(float dt);
    void Detonate();
    void Fall(float dt);
    void StrikePlanet();

    // KFighterHits.cpp
    bool IsVulnerable() const override { return !exploded; }
    void DamageHull(float damage) override;
    void AnswerShot(const PlayerShot& shot, const Vec3& point) override;
    void Flinch() override;
    void Die() override;

    static constexpr float kCalmRollRate = 0.4f;

    const FighterKind* kind; // null for an unknown type
    std::array<CKBattery, 2> batteries;
    float cruiseSpeed = 0.0f;
    float rollRate = kCalmRollRate;
    bool exploded = false;

    bool evading = false;
    float evadeTime = 0.0f;

    CKSpray smoke;
    Vec3 smokeOffset{0.0f};

    CKSpray meteorParticles;
    Vec3 spinAxis{0.0f};
    float spinRate = 0.0f;
    bool nearGoal = false;
};
