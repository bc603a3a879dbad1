#pragma once

#include "enemies/KEnemyProjectile.h"

class CKAutoSprite;
class CKSprite;

// An enemy rocket. It flies straight, drawing a streak and, with the rocket setting, smoke, until it is
// stopped or shot down and explodes, or has left the battle. It stays active until the streak has caught up
// with it. The player's shield does not stop it, but sends a second rocket, its child, back the way it came.
class CKEnemyRockets final : public CKEnemyProjectile {
public:
    static constexpr float kSpeed = 50.0f; // units a second

    explicit CKEnemyRockets(int kind) : CKEnemyProjectile(EnemyShotKind::Rocket), kind(kind) {}

private:
    Status Build() override;
    void Aim(const Vec3& target) override;
    void OnCease(const Vec3& point) override { stopPoint = point; }
    void OnReverse(const Vec3& point) override;
    bool Advance(float dt) override;

    void Leave();
    void Fly(float dt);
    void End();
    void DrawTail(float dt, bool moving);
    void UpdateExplosion(float dt);

    int kind;
    Vec3 position{0.0f};
    Vec3 tailStart{0.0f}; // the streak's rear end
    std::optional<Vec3> stopPoint;

    CKProp body;
    CKSprite* glow = nullptr;
    CKProp tail;
    CKAutoSprite* tailSprite = nullptr;
    CKSpray smoke; // loaded only with the rocket setting
    CKFireball flame;
    CKOneShot blast;

    bool isChild = false;
    std::unique_ptr<CKEnemyRockets> child;
};
