/*
 * Works out how an object looks to the player, for the code that posts HUD boxes and arrows.
 * `Bearing::From` measures the way to the player, the constructor turns it into a screen point and
 * a front or back flag, and the queries combine these with the settings and the posted aim rays.
 * The screen point is a snapshot, so a sighting is built anew after the object or view moves.
 */
#include "enemies/KSighting.h"

#include "Korvel/core/KSettings.h"
#include "Korvel/messages/KCombatMessages.h"
#include "Korvel/render/KGraphics.h"
#include "Korvel/scene/KGameObject.h"
#include "Korvel/scene/KSceneGlobals.h"

namespace {

// A weapon of this range or more strikes at once, and needs no lead.
constexpr float kInstantRange = 1000.0f;

bool IsWithin(const Vec2& point, const Vec2& topLeft, const Vec2& bottomRight)
{
    // The right and bottom edges are outside, so neighbouring areas share no pixel.
    return point.x >= topLeft.x && point.x < bottomRight.x && point.y >= topLeft.y && point.y < bottomRight.y;
}

} // namespace

Bearing Bearing::From(const Vec3& point)
{
    const Vec3 way = playerPosition - point;
    return {Length(way), Normalize(way)};
}

// `toPlayer` runs from the object to the player, against the view for things ahead. Something dead
// ahead gives -1, hence the test for 0 or less.
CKSighting::CKSighting(const CKGameObject& object, const Bearing& bearing)
    : object(object), distance(bearing.distance),
      inFront(Dot(renderer.GetViewDirection(), bearing.toPlayer) <= 0.0f),
      point(renderer.ProjectToScreen(object.position))
{
}

bool CKSighting::IsInViewRange() const
{
    return distance <= settings.viewRange;
}

bool CKSighting::IsOnScreen() const
{
    return inFront && IsWithin(point, Vec2(0.0f), Vec2(settings.screenWidth, settings.screenHeight));
}

bool CKSighting::IsNearCentre(int pixels) const
{
    const Vec2 centre(settings.screenWidth / 2, settings.screenHeight / 2);
    return inFront && IsWithin(point, centre - Vec2(pixels), centre + Vec2(pixels));
}

bool CKSighting::IsUnderLaserAim() const
{
    // Laser rays take the view's direction; rocket rays bring their own.
    for (const LaserAimRay& ray : LaserAimRay::Posted())
        if (object.RayTest({ray.origin, renderer.GetViewDirection(), ray.range}))
            return true;
    return false;
}

bool CKSighting::IsUnderRocketAim() const
{
    for (const RocketAimRay& ray : RocketAimRay::Posted())
        if (object.RayTest({ray.origin, ray.direction, ray.range}))
            return true;
    return false;
}

Vec2 CKSighting::LeadPoint(const Vec3& velocity, float weaponRange) const
{
    if (weaponRange <= 0.0f || weaponRange >= kInstantRange)
        return point;
    // The range counts as the distance covered in a second: 250 away with range 500 is half a
    // second, so a ship at speed 40 is led by 20.
    const float flightTime = Length(renderer.GetEyePosition() - object.position) / weaponRange;
    return renderer.ProjectToScreen(object.position + velocity * flightTime);
}

void CKSighting::PostIndicator(EdgeIndicator::Kind kind, bool blinks) const
{
    EdgeIndicator{kind, point, inFront, blinks}.Post();
}
