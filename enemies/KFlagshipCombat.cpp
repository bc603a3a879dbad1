#include "enemies/KFlagship.h"

#include "Korvel/core/KRandom.h"
#include "Korvel/messages/KWorldMessages.h"
#include "enemies/KExplosionPool.h"
#include "enemies/KFlagshipExplosion.h"

namespace {

// A broadside bears on a player who is within this angle of the bow, and within its own of its side.
constexpr float kBowAngle = 1.4f;
constexpr float kRightAngle = 1.5f;
constexpr float kLeftAngle = 1.4f;

constexpr float kBurnThroughTime = 1.5f; // from the side beams' firing to the strike on the planet
constexpr int kPlanetDamage = 10;

constexpr float kBurningHull = 0.4f; // of the whole
constexpr float kBurnInterval = 1.5f;
constexpr int kPoints = 375;

// The guns converge on a point near the player, and their shots run on far past it.
void FireBroadside(CKBattery& battery, const Vec3& mark, float distance)
{
    battery.Fire([&](const Vec3& muzzle) { return muzzle + (mark - muzzle) * distance + ShotScatter(); });
}

} // namespace

void CKFlagship::FireGuns(const Bearing& bearing, float dt)
{
    // Every aim is chosen afresh in each frame, whether or not anything fires at it.
    const Vec3 rightMark = VolleyScatter();
    const Vec3 leftMark = VolleyScatter();
    const Vec3 planetMark = PointOnPlanet(flagshipTarget);

    if (engaged)
        Bombard(planetMark);
    if (bearing.distance < kRange && bearing.AngleTo(forward) < kBowAngle) {
        const Vec3 right = Cross(forward, up);
        if (bearing.AngleTo(right) < kRightAngle)
            FireBroadside(rightBroadside, rightMark, bearing.distance);
        if (bearing.AngleTo(-right) < kLeftAngle)
            FireBroadside(leftBroadside, leftMark, bearing.distance);
    }
    for (CKBattery* battery : {&rightBroadside, &leftBroadside, &sideBeams})
        battery->Advance(dt);
}

void CKFlagship::Bombard(const Vec3& mark)
{
    sideBeams.FireAt([&] { return pendingPlanetHit.emplace(mark); });
    if (pendingPlanetHit && sideBeams.IsBurning() && sideBeams.timer >= kBurnThroughTime) {
        BigExplosion{kPlanetStrikePool, *pendingPlanetHit, Normalize(*pendingPlanetHit), true}.Post();
        PlanetDamage{kPlanetDamage}.Post();
        pendingPlanetHit.reset();
    }
}

void CKFlagship::Burn(float dt)
{
    if (hull > kBurningHull * hullMax)
        return;
    if (burnTimer > kBurnInterval) {
        burnTimer = 0.0f;
        const int section = RandomBelow(hullPart->GetCollisionBoxCount());
        BigExplosion{kBigWreckPool, hullPart->GetCollisionBox(section).GetCentre()}.Post();
    }
    burnTimer += dt;
}

void CKFlagship::Die()
{
    BigMessage{BigMessage::Kind::FlagshipDestroyed}.Post();
    StartDying();
    SoundEvent{"flagship_exp", position}.Post();
}

void CKFlagship::Blast(const Vec3& point)
{
    BigExplosion{kBigWreckPool, point, up}.Post();
    kViewJolt.Post();
}

void CKFlagship::Explode()
{
    SoundEvent{"flagship_exp", position}.Post();
    Score{kPoints}.Post();
    explosion->StartFromShip(*this);
    explosion->Activate(true);
    BonusChance{position}.Post();
    if (fleetNumber != kNoFleet)
        KillReport{KillReport::Kind::Flagship, fleetNumber}.Post();
}
