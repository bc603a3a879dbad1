/*
 * Settles what a hit does to a small craft and how it dies. DamageHull takes the loss and may
 * start the smoke, AnswerShot replies to the player's shot, and Flinch begins the evasion that the
 * flight code plays out. Die sets `exploded`, after which IsVulnerable is false, and posts the
 * score, the wreck, the bonus chance and the kill report.
 */
#include "enemies/KFighter.h"

#include "Korvel/core/KRandom.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/messages/KWorldMessages.h"
#include "enemies/KExplosionPool.h"
#include "enemies/KFighterKinds.h"

namespace {

constexpr int kPoints = 25;
constexpr float kWreckSpeed = 2.0f; // what its pieces keep of its motion

} // namespace

// A dogfighter's armour catches every other shot.
void CKFighter::DamageHull(float damage)
{
    const bool armoured = kind->role == FighterRole::Dogfighter && RandomBelow(2) == 1;
    hull -= armoured ? damage * ArmourFactor() : damage;

    // The first loss of hull starts the smoke. While it is shown, later hits neither restart it
    // nor move its source.
    if (smoke.IsLoaded() && !smoke.IsShown() && hull < hullMax) {
        smokeOffset = {0.0f, hullPart->GetBoundingBox().GetHalfExtent().y * RandomBetween(-0.8f, 0.8f), 0.0f};
        smoke.Start(ToWorld(smokeOffset), forward * kSmokeSpeed, CKSpray::kEndless);
    }
}

// A reflected shot is told to stop. Better pilots also get out of the way of the next one.
void CKFighter::AnswerShot(const PlayerShot& shot, const Vec3& point)
{
    if (shot.tag.kind == ShotTag::Kind::Own) {
        CKShip::AnswerShot(shot, point);
        return;
    }
    const bool bolt = shot.tag.kind == ShotTag::Kind::ReflectedBolt;
    const EnemyShotKind family = bolt ? EnemyShotKind::Bolt : EnemyShotKind::Beam;
    EnemyShotReply{EnemyShotReply::Answer::Cease, family, shot.weaponId, point}.Post();
    // Reflected bolts make it veer from difficulty 1 up, beams only from 2.
    if (settings.difficulty > (bolt ? 0 : 1))
        VeerFrom(desiredDirection);
}

void CKFighter::Flinch()
{
    evading = true;
    evadeTime = 0.0f;
    // Gives a roll rate from 0.4 to 5.3, which Evade sets back to calm after a second.
    rollRate = kCalmRollRate + 0.1f * RandomBelow(50);
}

void CKFighter::Die()
{
    PraiseLockedKill();
    Score{kPoints}.Post();
    exploded = true;
    smoke.Stop();
    meteorParticles.Stop();

    SmallExplosion wreck{.pool = kDroneWreckPool, .object = Id()};
    if (kind->role != FighterRole::Drone) {
        wreck.pool = IsMeteor() ? kMeteorShatterPool : kFighterWreckPool;
        wreck.motion = forward * kWreckSpeed;
    }
    wreck.Post();

    SetActive(false);
    ReleaseEngineSound();
    BonusChance{position}.Post();
    ReportKill();
}

void CKFighter::SelfDestruct()
{
    SmallExplosion{.pool = kFighterWreckPool, .object = Id()}.Post();
    SetActive(false);
}
