#include "enemies/KShotTest.h"

#include "Korvel/messages/KCombatMessages.h"
#include "Korvel/scene/KGameObject.h"

std::optional<Vec3> PointOfImpact(const CKGameObject& object, const PlayerShot& shot)
{
    // The direction is normalised with a fourth component of 1, so a shot reaches 0.71 of its length. The
    // weapons' lengths and speeds are tuned to that.
    const Vec3 direction(Normalize(Vec4(shot.direction, 1.0f)));
    const auto hit = object.RayTest({shot.origin, direction, shot.length});
    return hit ? std::optional(hit->point) : std::nullopt;
}
