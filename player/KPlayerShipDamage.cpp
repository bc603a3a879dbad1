#include "player/KPlayerShip.h"

#include "Korvel/core/KRandom.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/messages/KHudMessages.h"
#include "Korvel/render/KCamera.h"
#include "Korvel/scene/KParticleEmitter.h"

#include <algorithm>

namespace {

constexpr float kDroneDamage = 50.0f;
constexpr float kGraceTime = 0.1f; // seconds after a hit in which the hull takes no other

// A shot bursts this far out along the way from the ship's centre to where it struck.
constexpr float kBurstDepth = 0.65f;

// Against the shields only the last stretch of a beam counts: from this far out, and this long.
constexpr float kBeamTestDistance = 4.5f;
constexpr float kBeamTestLength = 6.0f;

constexpr float kSparkSpeed = 1.5f;
constexpr float kSparkDrag = 1.8f;
constexpr int kSparksPerHandful = 20;

// One hit in a hundred goes to a weapon instead of the hull.
bool StrikesWeapon()
{
    return RandomBelow(100) == 3;
}

// The stretch that the shot has just flown. Measuring it with a fourth component of 1 keeps the direction
// defined for a shot that stands still.
Ray PathOf(const EnemyShot& shot)
{
    const Vec3 stretch = shot.to - shot.from;
    const float length = Length(Vec4(stretch, 1.0f));
    return {shot.from, stretch / length, length};
}

} // namespace

Status CKPlayerShip::LoadSparks()
{
    if (!settings.sparks)
        return Status::Ok;
    for (CKSpray& spray : sparks) {
        if (Failed(spray.Load("iskry2.adf")))
            return Report(Status::Fail);
        spray.Emitter(0).SetDrag(kSparkDrag);
    }
    return Status::Ok;
}

void CKPlayerShip::TakeDroneImpact()
{
    view.damageShake.Start(camera.up);
    Flinch();
    if (!StrikesWeapon())
        HullDamage{kDroneDamage}.Post();
    else if (!settings.godMode)
        weaponSystem.SetWeaponsBroken(true);
}

void CKPlayerShip::TakeShots()
{
    if (!playerModel)
        return;
    for (const EnemyShot& shot : EnemyShot::InFlight()) {
        if (!shields.GuardAgainst(shot))
            TestHull(shot, PathOf(shot));
        else if (shot.form == EnemyShot::Form::Projectile)
            TestShields(shot, PathOf(shot));
    }
}

void CKPlayerShip::TestShields(const EnemyShot& shot, Ray path)
{
    if (shot.kind == EnemyShotKind::Beam) {
        path.origin += path.direction * (Length(Vec4(path.origin, 1.0f)) - kBeamTestDistance);
        path.range = kBeamTestLength;
    }
    if (const auto hit = playerModel->RayTest(path)) {
        timeSinceHit = 0.0f;
        shields.Repel(shot, hit->point, hit->point * kBurstDepth);
    }
}

void CKPlayerShip::TestHull(const EnemyShot& shot, const Ray& path)
{
    const auto hit = playerModel->RayTest(path);
    if (!hit)
        return;
    view.damageShake.Start(view.RandomShakeAxis());
    if (shot.form != EnemyShot::Form::Projectile || timeSinceHit <= kGraceTime)
        return;

    Flinch();
    if (StrikesWeapon())
        weaponSystem.SetWeaponsBroken(true);
    else
        HullDamage{.damage = shot.damage, .fromShot = true}.Post();
    EnemyShotReply{EnemyShotReply::Answer::Cease, shot.kind, shot.id, hit->point * kBurstDepth}.Post();
    ThrowSparks(hit->point, path.direction);
}

void CKPlayerShip::Flinch()
{
    timeSinceHit = 0.0f;
    hudModel.Flash();
    hud2Model.Flash();
}

void CKPlayerShip::ThrowSparks(const Vec3& point, const Vec3& shotDirection)
{
    const auto spray =
        std::ranges::find_if(sparks, [](const CKSpray& each) { return each.IsLoaded() && !each.IsShown(); });
    if (!settings.sparks || spray == sparks.end())
        return;
    const Vec3 rebound = glm::reflect(shotDirection, Normalize(point));
    spray->Start(point * kBurstDepth, rebound * kSparkSpeed, kSparksPerHandful * (RandomBelow(3) + 1));
}
