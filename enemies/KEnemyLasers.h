#pragma once

#include "enemies/KEnemyProjectile.h"

class CKAutoSprite;

// An enemy laser bolt: a short streak that flies straight until it is stopped or has left the battle. Turned
// back by the player's shield, it flies the other way. The heavy kind is meant for the planet, and strikes it
// when it has flown as far as the point it was aimed at.
class CKEnemyLasers final : public CKEnemyProjectile {
public:
    static constexpr int kHeavyKind = 2;

    explicit CKEnemyLasers(int kind) : CKEnemyProjectile(EnemyShotKind::Bolt), kind(kind) {}

private:
    Status Build() override;
    void Aim(const Vec3& target) override;
    void OnCease(const Vec3& point) override { stopPoint = point; }
    void OnReverse(const Vec3& point) override;
    bool Advance(float dt) override;

    void Leave();
    void Fly(float dt);
    void End();
    void PlaceModel();

    int kind;
    Vec3 to{0.0f};
    Vec3 position{0.0f}; // of the streak's rear end
    std::optional<Vec3> stopPoint;
    bool reversed = false;

    CKProp model;
    CKAutoSprite* streak = nullptr;
    CKMesh* glow = nullptr;
    CKImpact impact;
};
