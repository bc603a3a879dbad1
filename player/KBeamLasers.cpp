#include "player/KBeamLasers.h"

#include "Korvel/scene/KAutoSprite.h"
#include "player/KShotReport.h"

namespace {

constexpr LaserSet kBeamSet{
    .rack = {"gun_beam.adf",
             "gun_sh_beam.adf",
             1.0f,
             {{{{0.9f, -0.5f, 0.3f}, {2.0f, -2.0f, 0.0f}}, {{1.0f, 0.5f, 0.0f}, {2.0f, 2.0f, 0.0f}}}},
             kLaserGunMotion},
    .impact = "laser_exp2.adf",
    .muzzleFlash = "burn25.adf",
    .muzzleDistance = 2.2f,
    .flashLength = 0.1f,
    .flashStretch = 0.0f,
    .soundEvent = "beam_laser",
    .range = 1500.0f,
};

constexpr std::string_view kBeamFile = "laz3.adf";
constexpr std::string_view kBeamPart = "autosprite0";
constexpr float kHeadStart = 2.0f; // from the gun's mount to where the beam is first seen
// In the frame in which it is fired a beam is drawn this long, and keeps the width that it last had. From the
// next frame on it reaches as far as the guns see.
constexpr float kFiringFrameReach = 200.0f;
constexpr float kDamagePerSecond = 20.0f;
constexpr float kFullWidth = 0.35f;

// Seconds
constexpr float kBeamLife = 0.2f;
constexpr float kSwellTime = 0.025f;
constexpr float kShrinkTime = 0.05f;

float WidthAt(float time)
{
    return kFullWidth * std::min({time / kSwellTime, 1.0f, (kBeamLife - time) / kShrinkTime});
}

} // namespace

CKBeamLasers::CKBeamLasers() : CKLasers(kBeamSet) {}

Status CKBeamLasers::Build()
{
    for (Beam& beam : beams) {
        if (Failed(beam.model.Load(kBeamFile)))
            return Status::Fail;
        beam.sprite = beam.model->FindPart<CKAutoSprite>(kBeamPart);
        if (Failed(Require(beam.sprite, kBeamFile, kBeamPart)))
            return Status::Fail;
    }
    return LoadFlashes();
}

std::optional<int> CKBeamLasers::FindFreeSlots(int firstGun) const
{
    const auto needed = std::span(beams).subspan(firstGun, Pattern().gunsPerVolley);
    if (std::ranges::any_of(needed, [](const Beam& beam) { return beam.model.IsShown(); }))
        return std::nullopt;
    return firstGun;
}

void CKBeamLasers::Launch(int slot, const Vec3& mount)
{
    Beam& beam = beams[slot];
    beam.time = 0.0f;
    beam.sprite->SetEndpoints(mount + axes.forward * kHeadStart, mount + axes.forward * kFiringFrameReach);
    beam.model.Show();
}

void CKBeamLasers::FlyShots(float dt)
{
    for (int gun = 0; gun < CKGunRack::kMostGuns; ++gun) {
        Beam& beam = beams[gun];
        if (!beam.model.IsShown())
            continue;
        beam.time += dt;
        if (beam.time < kBeamLife)
            Burn(gun, dt);
        else
            beam.model.Hide();
    }
}

void CKBeamLasers::Burn(int gun, float dt)
{
    const CKShotReport report(kBeamWeapon, gun);
    const Vec3& mount = rack[gun].mount;
    const Vec3 headStart = axes.forward * kHeadStart;

    float length = GetViewRange();
    Vec3 end = mount + axes.forward * length;
    if (const auto hit = report.Hit(); hit && hit->point) {
        end = *hit->point;
        // A little past the point, so that the beam stays on a target that is moving away.
        length = Length(end - mount + headStart);
        ShowImpact(end);
    }

    Beam& beam = beams[gun];
    beam.sprite->width = WidthAt(beam.time);
    beam.sprite->SetEndpoints(mount + headStart, end);
    report.InterceptAlong(mount, axes.forward * GetViewRange());
    report.Post(mount, axes.forward, kDamagePerSecond * dt, length);
}

void CKBeamLasers::ShowShots(float dt)
{
    for (Beam& beam : beams)
        beam.model.Update(dt);
    UpdateFlashes(dt);
}
