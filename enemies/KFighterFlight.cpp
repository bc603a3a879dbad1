/*
 * Moves a small craft through one frame, according to the role of its kind. A dogfighter
 * alternates between heading for `goal` and veering off it, and `reengageDistance` decides when it
 * turns back. Flinch starts an evasion by setting `evading`, and Evade ends it when its time is
 * up. Drones and meteors finish their own flight at the goal, setting `exploded`, while the gun
 * only turns to face the player.
 */
#include "enemies/KFighter.h"

#include "Korvel/core/KRandom.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/messages/KWorldMessages.h"
#include "enemies/KExplosionPool.h"
#include "enemies/KFighterKinds.h"

namespace {

constexpr float kWatchRadius = 50.0f;
constexpr float kBreakOffDistance = 20.0f;
constexpr float kBreakOffRadius = 15.0f; // of the turn
constexpr float kReturnRadius = 35.0f;

constexpr float kEvasionTime = 1.0f;
constexpr float kRollDamping = 3.0f;

constexpr float kDroneSpin = 0.5f;
constexpr float kFuseDistanceSquared = 8.0f;

constexpr float kMeteorAlarmDistance = 300.0f; // from its goal
constexpr float kMeteorStrikeDistance = 2.0f;
constexpr int kMeteorDamage = 15;

} // namespace

void CKFighter::Fly(const Bearing& bearing, float dt)
{
    switch (kind->role) {
    case FighterRole::Dogfighter: Dogfight(bearing.distance, dt); break;
    case FighterRole::Drone: Drift(dt); break;
    case FighterRole::Meteor: Fall(dt); break;
    case FighterRole::Gun:
        forward = Normalize(-position);
        SetPosition(position); // or its lights would fall back to their unturned places
        break;
    }
}

void CKFighter::Dogfight(float distance, float dt)
{
    if (dt > 0.0f)
        ChooseSpeed(cruiseSpeed, distance);
    AvoidCollisions(kWatchRadius, kWatchRadius);

    if (!evading && TurnToCourse(dt)) {
        // Drawn afresh whenever this branch runs, so the last draw stands: 70 to 109 for type 0,
        // 140 to 179 for type 7.
        reengageDistance = 70 + 10 * type + RandomBelow(40);
    } else {
        if (evading)
            Evade(dt);
        if (distance < kBreakOffDistance)
            BreakOff();
        Roll(rollRate, dt);
        Accelerate(dt);
    }
    if (distance > reengageDistance) {
        HeadFor(goal);
        // Speed over radius is the turn rate, in radians a second, that holds a circle of that
        // size: at speed 14 it is 14 / 35 = 0.4. BreakOff uses a radius of 15 and so turns more
        // sharply.
        turnRate = speed / kReturnRadius;
    }

    FlyForward(dt);
    smoke.Follow(ToWorld(smokeOffset));
}

// Against a novice it only rolls. Otherwise it jinks or breaks off, as each frame's chance has it.
void CKFighter::Evade(float dt)
{
    evadeTime += dt;
    if (settings.difficulty > 0) {
        if (RandomBelow(2) == 1) {
            Turn(Cross(forward, desiredDirection) + RandomSteps(5, 0.1f), SpeedRatio() * turnRate * dt);
            rollRate -= kRollDamping * dt;
        } else {
            BreakOff();
        }
    }
    if (evadeTime > kEvasionTime) {
        evading = false;
        rollRate = kCalmRollRate;
    }
}

void CKFighter::BreakOff()
{
    VeerFrom(goal - position);
    turnRate = speed / kBreakOffRadius;
}

// A drone travels along `up` and spins about it. Its `forward` only serves the HUD's lead marks.
void CKFighter::Drift(float dt)
{
    forward = Normalize(-position);
    orientation *= Matrix::RotationAxis(up, kDroneSpin * dt);
    SetPartsLocalMatrix(orientation);
    if (exploded)
        return;
    SetPosition(position + up * speed * dt);
    // Both sides are squared, which spares a root: 8 stands for about 2.8 units.
    if (Dot(goal - position, goal - position) <= kFuseDistanceSquared)
        Detonate();
}

void CKFighter::Detonate()
{
    exploded = true;
    SetActive(false);
    SmallExplosion{kPlainBlastPool, position}.Post();
    // The loss is reported as a kill, but unlike Die this posts neither a score nor a bonus
    // chance.
    ReportKill();
    kDroneImpact.Post();
}

void CKFighter::Fall(float dt)
{
    // Measured before the move, so the strike below is judged by where the meteor stood when the
    // frame began.
    const float remaining = Length(goal - position);
    forward = Normalize(goal - position);
    nearGoal = remaining <= kMeteorAlarmDistance;
    hullPart->SetLocalMatrix(hullPart->GetLocalMatrix() * Matrix::RotationAxis(spinAxis, spinRate * dt));
    FlyForward(dt);
    meteorParticles.Follow(position);
    if (remaining <= kMeteorStrikeDistance)
        StrikePlanet();
}

void CKFighter::StrikePlanet()
{
    exploded = true;
    SetActive(false);
    meteorParticles.Stop();
    BigExplosion{kPlanetStrikePool, position, Normalize(position), true}.Post();
    PlanetDamage{kMeteorDamage}.Post();
    ReportKill();
}
