/*
 * Runs one of two scenes around a shared camera and sky: the fly-by or the game with the player's
 * ship. Load creates the sky first, since both scenes take a reference to it, and then just one of
 * the two scene objects. From then on Update, SelectWeapons and WeaponSystem tell the scene by
 * which pointer is set, and do without the one that is null.
 */
#include "player/KSpaceCamera.h"

#include "Korvel/core/KSettings.h"
#include "Korvel/messages/KInputMessages.h"
#include "Korvel/render/KGraphics.h"
#include "game/world/KSkyBox.h"
#include "player/KFlyBy.h"
#include "player/KPlayerShip.h"

CKSpaceCamera::CKSpaceCamera(int skyIndex) : skyIndex(skyIndex)
{
    fov = 1.1635529f; // 66.67 degrees
    near1 = 0.5f;
    far1 = 900.0f;
    near2 = 10.0f;
    far2 = 1200.0f;
}

CKSpaceCamera::~CKSpaceCamera() = default;

void CKSpaceCamera::SetShieldEnergy(float fraction)
{
    permanentShieldEnergy = CKShields::FullEnergy() * fraction;
}

Status CKSpaceCamera::Load(Scene scene)
{
    skyBox = std::make_unique<CKSkyBox>(skyIndex);
    const Status sky = skyBox->Init();
    skyBox->PlaceSkyObjects(eye);
    SetActive(true);

    // The last scene may have ended zoomed in, and in the middle of an explosion.
    settings.viewRange = kNoZoom;
    // The loop starts at 1, so light 0 stays as it is.
    for (int light = 1; light < platform::kLightCount; ++light)
        renderer.DisableLight(light);

    if (scene == Scene::FlyBy) {
        flyBy = std::make_unique<CKFlyBy>(*this, *skyBox);
        return Report(AllOf({sky, flyBy->Init()}));
    }
    ship = std::make_unique<CKPlayerShip>(*this, *skyBox, permanentShieldEnergy);
    return Report(AllOf({sky, ship->Init()}));
}

void CKSpaceCamera::SelectWeapons(int laserKind, int rocketKind)
{
    if (ship)
        ship->weaponSystem.SelectWeapons(laserKind, rocketKind, CKWeaponSystem::Occasion::StartOfGame);
}

Status CKSpaceCamera::Update(float dt)
{
    if (flyBy)
        return flyBy->Update(dt);
    return ship ? ship->Update() : Status::Ok;
}

void CKSpaceCamera::SetActive(bool on)
{
    CKCamera::SetActive(on);
    JoystickSwitch{on}.Post();
}

CKWeaponSystem* CKSpaceCamera::WeaponSystem() const
{
    return ship ? &ship->weaponSystem : nullptr;
}
