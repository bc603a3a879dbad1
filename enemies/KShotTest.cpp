#include "enemies/KShotTest.h"

#include "Korvel/messages/KCombatMessages.h"
#include "Korvel/scene/KGameObject.h"

std::optional<Vec3> TakeHit(const CKGameObject& object, const PlayerShot& shot, const Vec3& objectStep)
{
    const bool once = shot.StrikesOnce();
    if (once && shot.IsTaken())
        return std::nullopt;

    // Where a bolt or rocket started from, seen from where the object is now.
    const Vec3 end = shot.End();
    const Vec3 start = shot.origin + (once ? objectStep : Vec3(0.0f));
    const auto hit = object.RayTest({start, end - start, 1.0f});
    if (!hit)
        return std::nullopt;
    if (once)
        shot.Take();
    return hit->point;
}
