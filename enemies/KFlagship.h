#pragma once

#include "enemies/KCapitalShip.h"

class CKFlagshipExplosion;
struct FlagshipKind;

// The defended point of the mission. Set it before the flagships are stationed.
inline Vec3 flagshipTarget{0.0f};

// The ship that leads a fleet. It warps in far away and crawls towards `flagshipTarget`. Once the player is
// within range it is engaged for good: it can be hit, its broadsides fire at him and its side beams bombard
// the planet. The last type is no ship but a gate, of which there is nothing to see or hit but the warp
// effect through which its fleet arrives.
class CKFlagship final : public CKCapitalShip {
public:
    static constexpr int kTypeCount = 4;
    static constexpr int kGateType = 3;

    enum class Mode { Cruise, Dash, Engaged };

    explicit CKFlagship(int type);
    ~CKFlagship() override;

    // Parks it where it will arrive, facing `flagshipTarget`.
    void Station(const Vec3& point);

    // Warps it in with full health, and enters it in `fighterList`.
    void Arrive(int fleet);

    // Showing a warship starts its warp-in.
    void SetActive(bool on) override;

    // Shows a gate's warp effect, from the start if it had run out. Does nothing for a warship.
    void ReplayGate();

    // Has no effect once it is engaged.
    void SetMode(Mode newMode);
    Mode GetMode() const { return mode; }

    bool IsGate() const { return type == kGateType; }

private:
    // KFlagship.cpp
    Status Build() override;
    Status BuildWarship();
    void Advance(float dt) override;
    void AdvanceWarp(float dt);
    void AdvanceWarship(float dt);
    void Engage();
    void Steer(float distance, float dt);
    void ReportToHud(const Bearing& bearing) const;

    // KFlagshipCombat.cpp
    void FireGuns(const Bearing& bearing, float dt);
    void Bombard(const Vec3& mark);
    bool IsVulnerable() const override { return engaged; }
    void Burn(float dt);
    void Die() override;
    void Blast(const Vec3& point) override;
    void Explode() override;

    static constexpr float kRange = 400.0f; // at which it engages, and of its broadsides

    const FlagshipKind* kind; // null for the gate and for an unknown type
    Mode mode = Mode::Cruise;
    bool engaged = false;

    std::array<CKOneShot, 2> warpEffects;
    float warpTime = 0.0f;

    CKBattery rightBroadside;
    CKBattery leftBroadside;
    CKBattery sideBeams;
    std::optional<Vec3> pendingPlanetHit; // where the side beams are burning their way in

    float burnTimer = 0.0f;
    std::unique_ptr<CKFlagshipExplosion> explosion;
};
