/*
 * Runs the effects that the laser weapons share: muzzle flashes, impact flashes with their lights,
 * and the firing sound. The firing hooks and `ShowImpact` only start an effect. `UpdateFlashes`
 * has to run each frame to age them all, to give back the lights and to advance the clock that
 * spaces out the sounds.
 */
#include "player/KLasers.h"

#include "Korvel/core/KRandom.h"
#include "Korvel/messages/KCombatMessages.h"
#include "Korvel/messages/KWorldMessages.h"

namespace {

constexpr std::string_view kFlashPart = "burn";
constexpr float kFlashTime = 0.1f;
constexpr float kFlashScale = 1.3f;
constexpr float kImpactLightRange = 20.0f;
constexpr float kShortestSoundGap = 0.1f; // seconds

} // namespace

Status CKLasers::LoadFlashes()
{
    for (Impact& impact : impacts)
        if (Failed(impact.flash.Load(set.impact)))
            return Status::Fail;

    for (int gun = 0; gun < CKGunRack::kMostGuns; ++gun) {
        // The flash becomes a part of the gun's own model, so the rack must have loaded before
        // this.
        CKGameObject& model = rack[gun].fitting.Model();
        if (Failed(model.AddPartFromFile(set.muzzleFlash, kFlashPart, kFlashPart)))
            return Status::Fail;
        muzzleFlashes[gun].part = model.FindPart(kFlashPart);
        muzzleFlashes[gun].part->visible = false;
    }
    return Status::Ok;
}

void CKLasers::OnGunFired(int gun)
{
    rack[gun].kicked = true;

    // Two guns that take turns never flash together.
    if (Pattern().Alternates())
        muzzleFlashes[1 - gun].part->visible = false;

    // A gun that fires again while its flash still shows starts it afresh. The size falls between
    // 0.8 * 1.3 = 1.04 and 1.3.
    MuzzleFlash& flash = muzzleFlashes[gun];
    flash.part->visible = true;
    flash.time = 0.0f;
    flash.angle = RandomBetween(0.0f, kPi);
    flash.size = RandomBetween(0.8f, 1.0f) * kFlashScale;
}

void CKLasers::OnVolley(bool anyFired)
{
    // A volley that comes too soon is silent but leaves the timer alone, so steady fire cannot put
    // off the next sound for good.
    if (!anyFired || soundTimer < kShortestSoundGap)
        return;
    SoundEvent{set.soundEvent}.Post();
    soundTimer = 0.0f;
}

void CKLasers::PostAim()
{
    for (const CKGunRack::Gun& gun : rack.InUse())
        LaserAimRay{gun.mount, GetViewRange()}.Post();
}

void CKLasers::ShowImpact(const Vec3& point)
{
    // A hidden flash marks a free impact.
    const auto impact =
        std::ranges::find_if(impacts, [](const Impact& each) { return !each.flash.IsShown(); });
    if (impact == impacts.end())
        return;
    impact->flash.PlayAt(point);
    impact->light.Acquire(point, kImpactLightRange);
    SoundEvent{"enemy_beam_exp", point}.Post();
}

void CKLasers::UpdateFlashes(float dt)
{
    soundTimer += dt;
    for (int gun = 0; gun < CKGunRack::kMostGuns; ++gun)
        UpdateMuzzleFlash(gun, dt);

    for (Impact& impact : impacts) {
        impact.flash.PlayOut(dt);
        if (!impact.flash.IsShown())
            impact.light.Release();
    }
}

void CKLasers::UpdateMuzzleFlash(int gun, float dt)
{
    MuzzleFlash& flash = muzzleFlashes[gun];
    if (!flash.part->visible)
        return;

    // The gun points along its -x, and the flash along its +x.
    const Matrix alongBarrel = Matrix::RotationZ(kPi) * rack[gun].fitting.Orientation();
    // A fixed part of 0 and a stretch of 0.5 make a flash of size 1.2 0.6 long. With 0.1 and 0 it
    // is 0.1 long at any size.
    const float length = set.flashLength + set.flashStretch * flash.size;
    SetPartTransform(*flash.part, {length, flash.size, flash.size}, flash.angle,
                     {set.muzzleDistance, 0.0f, 0.0f}, alongBarrel);
    // The age is tested before the frame is added, so a new flash survives its first update even
    // if that frame lasts longer than 0.1 s.
    flash.part->visible = flash.time <= kFlashTime;
    flash.time += dt;
}
