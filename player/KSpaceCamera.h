#pragma once

#include "Korvel/render/KCamera.h"

#include <memory>

class CKFlyBy;
class CKPlayerShip;
class CKSkyBox;
class CKWeaponSystem;

// The view is from behind the ship; when clear, from inside the cockpit. It lasts from one game to the next.
inline bool cockpitView = true;

// The camera through which the player sees the world, with the sky around it. Behind the menus it follows a
// flight of fighters. In a game it is the player's ship, which stays at the origin and only turns.
class CKSpaceCamera final : public CKCamera {
public:
    enum class Scene { FlyBy, Game };

    explicit CKSpaceCamera(int skyIndex);
    ~CKSpaceCamera() override;

    // The share of a full charge that the permanent shield starts with. Call it before `Load`.
    void SetShieldEnergy(float fraction);

    // Once. Content that is missing is logged and left out: `Load` fails, and the rest of the scene works.
    Status Load(Scene scene);

    // Arms the ship as the mission says. A number that is no kind of that weapon leaves it without one.
    void SelectWeapons(int laserKind, int rocketKind);

    // The fly-by runs on `dt`. The ship runs on real time, whatever the time bonuses do, unless paused.
    Status Update(float dt) override;

    // Also hands the steering to the joystick, if there is one, or back to the mouse.
    void SetActive(bool on) override;

    // Null unless the game scene is loaded.
    CKWeaponSystem* WeaponSystem() const;

private:
    int skyIndex;
    float permanentShieldEnergy = 40.0f; // seconds, at the start

    std::unique_ptr<CKSkyBox> skyBox;
    std::unique_ptr<CKFlyBy> flyBy;
    std::unique_ptr<CKPlayerShip> ship;
};
