/*
 * Runs the part of a frame that bolts, beams and rockets share. Fire only records the muzzle, the
 * direction and a request; the next Update reads the replies to the shot's number, lets the
 * subclass advance, and puts the shot to sleep once neither it nor its flash or shell has anything
 * to show. The posting methods put that number on each line, which is how a reply finds its way
 * back.
 */
#include "enemies/KEnemyProjectile.h"

#include "Korvel/messages/KWorldMessages.h"

namespace {

constexpr float kShellFadeRate = 400.0f;
constexpr float kShellGrowth = 0.5f;

constexpr float kLatestImpact = 1.0f; // seconds after firing

} // namespace

Status CKEnemyProjectile::Init()
{
    shotId = shotIdCounter++;
    // The whole list is evaluated before AllOf is called, so Build runs even when the shell fails
    // to load.
    const Status status = Report(AllOf({shell.Load("fire_reverse.adf"), Build()}));
    built = !Failed(status);
    return status;
}

Status CKEnemyProjectile::Update(float dt)
{
    if (!awake)
        return Status::Ok;
    if (active)
        ReadReplies();
    const bool showing = Advance(dt);
    shell.SpreadFacingOrigin(dt, kShellGrowth);
    awake = showing || flash.IsShown() || shell.IsShown();
    return Status::Ok;
}

void CKEnemyProjectile::Fire(const Vec3& muzzle, const Vec3& target)
{
    if (!built)
        return;
    // Update returns at once while a shot sleeps, so it must be woken here for the request to be
    // taken up.
    awake = fireRequest = true;
    from = muzzle;
    direction = Normalize(target - muzzle);
    flash->SetPosition(muzzle);
    Aim(target);
}

void CKEnemyProjectile::ReadReplies()
{
    // Stops are read before reflections because a rocket's OnReverse moves a stop point that is
    // already set.
    for (const EnemyShotReply& reply : EnemyShotReply::PostedFor(EnemyShotReply::Answer::Cease, family))
        if (reply.id == shotId)
            OnCease(reply.point);
    for (const EnemyShotReply& reply : EnemyShotReply::PostedFor(EnemyShotReply::Answer::Reverse, family))
        if (reply.id == shotId)
            OnReverse(reply.point);
}

void CKEnemyProjectile::PostLine(const Vec3& start, const Vec3& end, float damage) const
{
    EnemyShot{start, end, damage, shotId, family}.Post();
}

void CKEnemyProjectile::PostReflectedLine(const Vec3& start, float damage, float length) const
{
    PlayerShot{start, direction, damage, length, shotId, ReflectedTag()}.Post();
}

void CKEnemyProjectile::PostReflectedFlight(const Vec3& from, const Vec3& to, float damage,
                                            float length) const
{
    PlayerShot::Flown(from, to, direction, damage, length, shotId, ReflectedTag()).Post();
}

ShotTag CKEnemyProjectile::ReflectedTag() const
{
    return {.kind = family == EnemyShotKind::Bolt ? ShotTag::Kind::ReflectedBolt
                                                  : ShotTag::Kind::ReflectedBeamOrRocket};
}

void CKEnemyProjectile::ShowShell(const Vec3& point, float startSize)
{
    if (!shell.IsShown())
        shell.Ignite(point, startSize, kShellFadeRate);
}

bool CKImpact::Start(const Vec3& point)
{
    if (burst.IsShown())
        return false;
    burst.PlayAt(point);
    SoundEvent{"enemy_beam_exp", point}.Post();
    return true;
}

void CKImpact::Update(float dt, CKPointLight& light)
{
    sinceFire += dt;
    // The time runs from firing, not from the start of the burst: one that starts 0.7 seconds
    // after firing is cut off about 0.3 seconds later.
    if (burst.IsShown() && (burst.IsFinished() || sinceFire > kLatestImpact)) {
        burst.Hide();
        light.Release();
    }
    burst.Update(dt);
}
