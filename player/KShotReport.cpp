#include "player/KShotReport.h"

#include "Korvel/messages/KHudMessages.h"
#include "Korvel/scene/KBoundingBox.h"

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

void CKShotReport::PostProjectile(const Vec3& position, const Vec3& direction) const
{
    Post(position, direction, kProjectileDamage, kProjectileLength);
}

std::optional<ShotHit> CKShotReport::Hit() const
{
    for (const ShotHit& hit : ShotHit::PostedFor(weaponId))
        if (hit.tag == tag)
            return hit;
    return std::nullopt;
}

void CKShotReport::InterceptNear(const Vec3& position) const
{
    for (const EnemyShot& shot : EnemyShot::InFlight())
        if (IsRocket(shot) && Length(shot.from - position) < kInterceptDistance)
            return ShootDown(shot, std::nullopt);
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
