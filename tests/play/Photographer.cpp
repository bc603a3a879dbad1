/*
 * Scores moments of a battle and keeps a screenshot of the best. Watch multiplies the merit of
 * ships, aim, enemy shots and mission target by a factor for how clear the view is, and draws only
 * when the result beats the best so far by more than a quarter. Positions count as seen from the
 * origin, so a ship's distance is the length of its position. IsViewClear keeps a running clock
 * and must be called once per watched frame.
 */
#include "tests/play/Photographer.h"

#include "Korvel/core/KSettings.h"
#include "Korvel/messages/KCombatMessages.h"
#include "Korvel/messages/KHudMessages.h"
#include "Korvel/render/KGraphics.h"
#include "Korvel/scene/KSceneGlobals.h"
#include "enemies/KShip.h"
#include "tests/rig/HudGlimpse.h"
#include "tests/rig/Playthrough.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kImprovement = 1.25f;
constexpr float kClearingTime = 1.0f; // seconds, for a glare to fade or the zoom to ease back
constexpr float kVeiledWorth = 0.4f;
constexpr float kBannerTime = 3.0f;
constexpr float kLargestUseful = 0.75f; // half a ship's size over its distance
constexpr float kTooClose = 35.0f;

// From -1 to 1 across the picture and down it.
Vec2 PlaceOf(const Vec3& point)
{
    const Vec2 half = Vec2(settings.screenWidth, settings.screenHeight) / 2.0f;
    return (Vec2(renderer.ProjectToScreen(point)) - half) / half;
}

// 1 in the middle of the picture, falling to 0 at its edge.
float Centrality(const Vec3& point)
{
    if (Dot(point, renderer.GetViewDirection()) <= 0.0f)
        return 0.0f;
    const Vec2 place = glm::abs(PlaceOf(point));
    // Full worth reaches two thirds of the way out: at 0.5 the sum is 1.5, cut to 1, and at 0.9 it
    // is 0.3.
    return std::clamp(3.0f * (1.0f - std::max(place.x, place.y)), 0.0f, 1.0f);
}

bool IsBehindOwnShip(const Vec3& point)
{
    const Vec2 place = PlaceOf(point);
    return std::abs(place.x) < 0.25f && place.y > 0.25f;
}

float ShipMerit()
{
    float merit = 0.0f;
    for (const CKGameObject* object : fighterList) {
        const auto* ship = dynamic_cast<const CKShip*>(object);
        if (!ship || !ship->IsActive() || ship->hull <= 0.0f)
            continue;
        const float distance = Length(ship->position);
        const float size = Length(ship->boundingBox.GetHalfExtent()) / distance;
        if (distance > kTooClose && !IsBehindOwnShip(ship->position))
            merit += std::pow(std::min(size, kLargestUseful), 2.0f) * Centrality(ship->position);
    }
    return merit;
}

float Merit()
{
    float enemyFire = 0.0f;
    for (const EnemyShot& shot : EnemyShot::InFlight())
        enemyFire += Centrality(shot.from);

    // A product, so a moment without a ship in view is worth 0 whatever else goes on. Four central
    // shots already reach the cap of 0.6.
    return ShipMerit() * (HudGlimpse::Take().onTarget ? 2.0f : 1.0f) *
           (1.0f + std::min(0.15f * enemyFire, 0.6f)) * (1.0f + Centrality(settings.missionTarget));
}

} // namespace

void Photographer::Watch()
{
    // Asked before any return, because the call also moves the clock and the shield charge on.
    const float clarity = IsViewClear() ? 1.0f : kVeiledWorth;
    if (settings.viewRange > kNoZoom || BigMessage::Posted().Any())
        return;
    if (const float merit = clarity * Merit(); merit > bestMerit * kImprovement) {
        bestMerit = merit;
        best = play.Picture();
    }
}

// Of the zoom, the glare of a hit, the bubbles of shields and fields, and the banners.
bool Photographer::IsViewClear()
{
    clearTime += play.step;
    bool veiled = settings.viewRange > kNoZoom || HullDamage::Posted().Any();
    // A permanent field veils only while its charge falls; other gauges always do. The exchange
    // stores the new charge for the next comparison.
    for (const Gauge& gauge : Gauge::Posted())
        veiled |= gauge.kind != Gauge::Kind::PermanentField ||
                  gauge.fraction < std::exchange(shieldCharge, gauge.fraction);
    if (veiled)
        clearTime = std::min(clearTime, 0.0f);
    // Starts at -2, so the view counts as clear only after more than 3 seconds without a banner.
    // The minimum above keeps a negative time as it is.
    if (BigMessage::Posted().Any())
        clearTime = kClearingTime - kBannerTime;
    return clearTime > kClearingTime;
}
