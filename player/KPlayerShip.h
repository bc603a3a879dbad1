#pragma once

#include "player/KFitting.h"
#include "player/KShields.h"
#include "player/KShipView.h"
#include "player/KSteering.h"
#include "player/KWeaponSystem.h"

class CKSkyBox;

// The game scene of the space camera: a ship at the origin that turns, shoots and is shot at. It keeps no
// hull strength of its own. It tells the HUD of each hit, and the HUD keeps the count.
class CKPlayerShip {
public:
    CKPlayerShip(CKCamera& camera, CKSkyBox& skyBox, float shieldEnergy);

    Status Init();
    Status Update();

    CKWeaponSystem weaponSystem;

private:
    // KPlayerShip.cpp
    void ReadRequests();
    void ShowShip(float step);
    void ReadBonuses();
    void ReadShieldKey();

    // KPlayerShipDamage.cpp
    Status LoadSparks();
    void TakeDroneImpact();
    void TakeShots();
    void TestShields(const EnemyShot& shot, Ray path);
    void TestHull(const EnemyShot& shot, const Ray& path);
    void Flinch();
    void ThrowSparks(const Vec3& point, const Vec3& shotDirection);

    CKCamera& camera;
    CKSkyBox& skyBox;
    CKSteering steering;
    CKShipView view;
    CKShields shields;

    CKFitting hudModel;                        // the cockpit
    CKFitting hud2Model;                       // the ship from outside
    std::unique_ptr<CKGameObject> playerModel; // what shots can hit; never drawn
    std::array<CKSpray, 10> sparks;
    float timeSinceHit = 0.0f;
    std::optional<bool> lastCockpitView; // none until the first update
};
