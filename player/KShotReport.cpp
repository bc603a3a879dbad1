#include "player/KShotReport.h"

#include "Korvel/core/KGlobals.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/messages/KHudMessages.h"
#include "Korvel/scene/KBoundingBox.h"
#include "enemies/KEnemyRockets.h"

namespace {

constexpr float kProjectileDamage = 1.0f;
constexpr float kProjectileLength = 3.0f;

constexpr float kInterceptDistance = 1.0f;
constexpr float kRocketHalfSize = 0.5f;
constexpr int kInterceptScore = 5;

bool IsRocket(const EnemyShot& shot)
{
    return shot.form == EnemyShot::Form::Projectile && shot.kind == EnemyShotKind::Rocket;
}

} // namespace

void CKShotReport::Post(const Vec3& origin, const Vec3& direction, float damage, float length) const
{
    PlayerShot{origin, direction, damage, length, weaponId, tag}.Post();
}

void CKShotReport::PostFlight(const Vec3& from, const Vec3& to, const Vec3& direction) const
{
    PlayerShot::Flown(from, to, direction, kProjectileDamage, kProjectileLength, weaponId, tag).Post();
}

std::optional<ShotHit> CKShotReport::Hit() const
{
    for (const ShotHit& hit : ShotHit::PostedFor(weaponId))
        if (hit.tag == tag)
            return hit;
    return std::nullopt;
}

// An enemy rocket is where it posted itself at the end of the last frame, and flies on later in this one, in
// the battle's time. The shot's way is measured as seen from the rocket, so that the two cannot pass each
// other between two frames.
std::optional<Vec3> CKShotReport::InterceptOnTheWay(const Vec3& from, const Vec3& to) const
{
    // At the scale that the frame's updates began with: the screens, which come first, may pause or resume.
    const float battleStep =
        settings.gamePlaying ? std::min(frameTime * soundTimeScale, kLongestBattleStep) : 0.0f;
    const float rocketFlight = CKEnemyRockets::kSpeed * battleStep;
    // Nothing farther than this from the start can be reached; most rockets are, and cost no more.
    const float reach = Length(to - from) + rocketFlight + kInterceptDistance;
    for (const EnemyShot& shot : EnemyShot::InFlight()) {
        const Vec3 apart = shot.from - from;
        if (!IsRocket(shot) || Dot(apart, apart) >= reach * reach)
            continue;
        const Vec3 rocketStep = Normalize(shot.to - shot.from) * rocketFlight;
        if (DistanceToSegment(shot.from, from, to - rocketStep) < kInterceptDistance) {
            ShootDown(shot, std::nullopt);
            return shot.from;
        }
    }
    return std::nullopt;
}

void CKShotReport::InterceptAlong(const Vec3& from, const Vec3& to) const
{
    const Ray ray{from, to - from, 1.0f};
    for (const EnemyShot& shot : EnemyShot::InFlight())
        if (IsRocket(shot) && CKBoundingBox(shot.from, Vec3(kRocketHalfSize)).RayTest(ray))
            return ShootDown(shot, shot.from);
}

void CKShotReport::ShootDown(const EnemyShot& rocket, const std::optional<Vec3>& hitPoint) const
{
    EnemyShotReply{EnemyShotReply::Answer::Cease, rocket.kind, rocket.id, rocket.from}.Post();
    ShotHit{weaponId, tag, hitPoint}.Post();
    Score{kInterceptScore}.Post();
}
