#pragma once

#include "enemies/KEnemyProjectile.h"

class CKAutoSprite;
struct BeamKind;

// An enemy beam: a ray from the gun to somewhat beyond its aim point, which swells and fades over a short
// life. Once blocked it ends at the block and does no more harm. Where the player's shield reflects it, a
// second beam, its child, runs back the way it came for as long as the first one lasts.
class CKEnemyBeamLasers final : public CKEnemyProjectile {
public:
    explicit CKEnemyBeamLasers(int kind) : CKEnemyProjectile(EnemyShotKind::Beam), kindNumber(kind) {}

    // Moves the start of the ray and keeps the muzzle flash going. The far end stays where it is.
    void SetPosition(const Vec3& muzzle) override;

private:
    Status Build() override;
    void Aim(const Vec3& target) override;
    void OnCease(const Vec3& point) override;
    void OnReverse(const Vec3& point) override;
    bool Advance(float dt) override;

    void SwitchOn();
    void SwitchOff();
    void Burn(float dt);
    float Width() const;

    int kindNumber;
    const BeamKind* kind = nullptr;
    Vec3 to{0.0f};
    float beamAge = 0.0f;
    bool blocked = false;

    CKProp model;
    CKAutoSprite* ray = nullptr;
    CKImpact impact;

    bool isChild = false;
    std::unique_ptr<CKEnemyBeamLasers> child;
};
