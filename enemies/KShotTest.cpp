#include "enemies/KShotTest.h"

#include "Korvel/messages/KCombatMessages.h"
#include "Korvel/scene/KGameObject.h"

std::optional<Vec3> TakeHit(const CKGameObject& object, const PlayerShot& shot, const Vec3& objectStep)
{
    const bool flies = shot.IsBoltOrRocket();
    if (flies && shot.IsTaken())
        return std::nullopt;

    // Where a flying shot started from, seen from where the object is now. A beam stands still.
    const Vec3 end = shot.End();
    const Vec3 start = shot.origin + (flies ? objectStep : Vec3(0.0f));
    if (end == shot.origin)
        return std::nullopt; // a shot that reaches nowhere
    const auto hit = object.RayTest({start, end - start, 1.0f});
    if (!hit)
        return std::nullopt;
    if (flies)
        shot.Take();
    return hit->point;
}
