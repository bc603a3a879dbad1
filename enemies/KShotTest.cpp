#include "enemies/KShotTest.h"

#include "Korvel/messages/KCombatMessages.h"
#include "Korvel/scene/KGameObject.h"

std::optional<Vec3> TakeHit(const CKGameObject& object, const PlayerShot& shot, const Vec3& objectStep)
{
    const bool once = shot.StopsAtFirstHit();
    if (once && shot.IsTaken())
        return std::nullopt;

    // Where the shot started from, seen from where the object is now.
    const Vec3 start = shot.origin + objectStep;
    const auto hit = object.RayTest({start, shot.End() - start, 1.0f});
    if (!hit)
        return std::nullopt;
    if (once)
        shot.Take();
    return hit->point;
}
