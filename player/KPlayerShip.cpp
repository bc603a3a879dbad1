#include "player/KPlayerShip.h"

#include "Korvel/core/KGlobals.h"
#include "Korvel/core/KLoader.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/messages/KHudMessages.h"
#include "Korvel/messages/KInputMessages.h"
#include "Korvel/messages/KWorldMessages.h"
#include "Korvel/render/KGraphics.h"
#include "Korvel/scene/KSceneGlobals.h"
#include "game/world/KSkyBox.h"
#include "player/KSpaceCamera.h"

namespace {

constexpr float kHullScale = 6.0f;
constexpr Vec3 kHudAnchor{-0.5f, 0.0f, 0.05f}; // in the ship's own space

// A ray that starts inside a box does not hit it, so the sun's starts this far behind the eye.
constexpr float kSunRayRunUp = 10.0f;

// Until the first update has aimed the ship, the mark stands where the last scene's camera sees this point.
void PostFirstAimPoint()
{
    constexpr Vec3 kUnaimedLookAt{1.0f, 0.0f, 0.0f};
    AimPoint{Vec2(renderer.ProjectToScreen(kUnaimedLookAt * 0.65f + renderer.lookAt * 5.0f))}.Post();
}

void PostAimPoint()
{
    const Vec2 screen(settings.screenWidth, settings.screenHeight);
    // Seen from behind, the guns are below the line of sight.
    const float drop = cockpitView ? screen.y / 30.0f : 0.0f;
    AimPoint{screen * 0.5f + Vec2(0.0f, drop)}.Post();
}

} // namespace

CKPlayerShip::CKPlayerShip(CKCamera& camera, CKSkyBox& skyBox, float shieldEnergy)
    : camera(camera), skyBox(skyBox), view(camera), shields(shieldEnergy)
{
}

Status CKPlayerShip::Init()
{
    PostFirstAimPoint();
    playerModel = CKLoader::LoadMesh("player.a3d");
    return AllOf({playerModel ? Status::Ok : Status::Fail, weaponSystem.Init(), LoadSparks(),
                  hudModel.Load("hud.adf", "hud_sh.adf", "hud"),
                  hud2Model.Load("hud2.adf", "hud2_sh.adf", "hud"), shields.Init()});
}

Status CKPlayerShip::Update()
{
    // The sky is placed anew, and its clouds sorted for the present eye, at the start and with each view.
    if (lastCockpitView != cockpitView) {
        skyBox.PlaceSkyObjects(camera.eye);
        lastCockpitView = cockpitView;
    }

    const float step = timeScale == 0.0f ? 0.0f : frameTime;
    shields.RunDownFields(step);
    ReadRequests();

    playerPosition = Vec3(0.0f);
    if (playerModel)
        playerModel->SetWorldMatrix(Matrix::Scaling(kHullScale) * camera.matrix);
    view.Update(steering.Steer(step), step);

    weaponSystem.Update(step);
    if (Failed(Report(skyBox.Update(step))))
        return Status::Fail;
    ShowShip(step);
    PostAimPoint();

    for (int jolts = kViewJolt.Count(); jolts > 0; --jolts)
        view.hitShake.Start(view.RandomShakeAxis());
    ReadBonuses();
    ReadShieldKey();
    shields.Show(camera.matrix, step);
    for (CKSpray& spray : sparks)
        spray.Update(step);
    shields.DrainPermanentShield(step);

    timeSinceHit += step;
    TakeShots();
    return Status::Ok;
}

void CKPlayerShip::ReadRequests()
{
    for (const CKMessage& message : Messages(kShipChannel)) {
        if (kDroneImpact.Is(message))
            TakeDroneImpact();
        else if (kFirstFrame.Is(message))
            steering.Restart();
        else if (kWeaponInfoWanted.Is(message))
            weaponSystem.PostLevels();
    }
}

void CKPlayerShip::ShowShip(float step)
{
    CKFitting& shown = cockpitView ? hud2Model : hudModel;
    CKFitting& unseen = cockpitView ? hudModel : hud2Model;
    shown.Place(camera.matrix.TransformPoint(kHudAnchor), camera.matrix);
    shown.Update(step);
    unseen.EndFlash();

    for (const SunRay& ray : SunRay::Posted())
        if (shown.Blocks({ray.origin - ray.direction * kSunRayRunUp, ray.direction, ray.length}))
            kSunHidden.Post();
}

void CKPlayerShip::ReadBonuses()
{
    for (const BonusEffect& bonus : BonusEffect::Posted()) {
        if (bonus.kind == BonusEffect::Kind::Repair)
            weaponSystem.SetWeaponsBroken(false);
        else if (bonus.kind == BonusEffect::Kind::ForceUp)
            shields.Recharge();
        else if (bonus.kind == BonusEffect::Kind::Field)
            shields.RaiseField(bonus.field);
    }
}

void CKPlayerShip::ReadShieldKey()
{
    for (const ActionKey& key : ActionKey::Posted())
        if (key.pressed && key.action == "shields" && IsPlayerInControl())
            shields.TogglePermanentShield();
}
