#include "enemies/KDestroyer.h"

#include "Korvel/core/KSettings.h"
#include "enemies/KDestroyerKinds.h"

namespace {

// The top guns bear on a player within this angle of `up`, the front guns on one within this of the bow.
constexpr float kTopAngle = 1.4f;
constexpr float kTopRange = 100.0f;
constexpr float kFrontAngle = 0.1f;
constexpr float kFrontRange = 150.0f;

constexpr float kHeavyVolleyAngle = kPi / 3.0f;

// Of two batteries that take turns, the one that has fired waits this much longer than the other.
constexpr float kTurnDelay = 0.5f;

} // namespace

void CKDestroyer::FireGuns(const Bearing& bearing, float dt)
{
    if (ThreatensPlanet())
        FireHeavyVolley(bearing);
    if (bearing.distance < kTopRange && bearing.AngleTo(up) < kTopAngle)
        FireTopGuns(bearing.distance);
    if (bearing.distance < kFrontRange && bearing.AngleTo(forward) < kFrontAngle)
        FireFrontGuns(bearing.distance);

    for (CKBattery* battery : {&frontGuns[0], &frontGuns[1], &topGuns, &heavyGuns})
        battery->Advance(dt);
}

// It is nearer the planet than the player is.
bool CKDestroyer::ThreatensPlanet() const
{
    return Length(settings.missionTarget - position) < Length(settings.missionTarget);
}

// Only from roughly between the player and the planet, where he can see it coming.
void CKDestroyer::FireHeavyVolley(const Bearing& bearing)
{
    if (bearing.AngleTo(Normalize(-settings.missionTarget)) <= kHeavyVolleyAngle)
        heavyGuns.FireAt([] { return PointOnPlanet(settings.missionTarget); });
}

void CKDestroyer::FireTopGuns(float distance)
{
    const Vec3 way = aimCentre + VolleyScatter() - position;
    topGuns.Fire([&](const Vec3& muzzle) { return muzzle + way * distance; });
}

void CKDestroyer::FireFrontGuns(float distance)
{
    for (size_t i = 0; i < frontGuns.size(); ++i) {
        CKBattery& battery = frontGuns[i];
        const bool fired = battery.Fire([&](const Vec3& muzzle) {
            const Vec3 ahead = muzzle + forward * distance;
            return battery.Fires(EnemyShotKind::Rocket) ? ahead + ShotScatter() : ahead;
        });
        if (fired && kind->frontGunsTakeTurns) {
            battery.timer = -kTurnDelay;
            frontGuns[1 - i].timer = 0.0f;
        }
    }
}
