/*
 * Flies enemy bolts, each a streak with a glow that does its harm through lines posted frame by
 * frame. Advance moves a bolt in flight before it looks at a new request, and Leave and End open
 * and close the flight. A heavy bolt ends at its target and damages the planet, while the others
 * fly until stopped or out of the battle.
 */
#include "enemies/KEnemyLasers.h"

#include "Korvel/messages/KHudMessages.h"
#include "Korvel/messages/KWorldMessages.h"
#include "Korvel/scene/KAutoSprite.h"
#include "enemies/KExplosionPool.h"
#include "enemies/KKindTable.h"

namespace {

struct BoltKind {
    std::string_view model;
    std::string_view flash;
};

constexpr std::array kBoltKinds{
    BoltKind{"laz2.adf", "fire_laser.adf"},
    BoltKind{"laz4.adf", "fire_laser3.adf"},
    BoltKind{"laz8.adf", "fire_laser3.adf"},
};

constexpr float kSpeed = 120.0f;
constexpr float kLength = 3.0f;
constexpr float kGlowLead = 2.0f; // from the streak's rear end
constexpr float kDamage = 1.0f;
constexpr int kPlanetDamage = 10;
constexpr float kShellSize = 0.01f;

} // namespace

Status CKEnemyLasers::Build()
{
    const BoltKind* files = KindAt(kBoltKinds, kind, "bolt");
    if (!files ||
        Failed(AllOf({impact.Load("laser_exp3.adf"), model.Load(files->model), flash.Load(files->flash)})))
        return Status::Fail;
    streak = model->FindPart<CKAutoSprite>("autosprite0");
    glow = model->FindPart("sprite1");
    return AllOf({Require(streak, files->model, "autosprite0"), Require(glow, files->model, "sprite1")});
}

void CKEnemyLasers::Aim(const Vec3& target)
{
    to = target;
    reversed = false;
}

void CKEnemyLasers::OnReverse(const Vec3& /*point*/)
{
    direction = -direction;
    reversed = true;
    ShowShell(position, kShellSize);
}

bool CKEnemyLasers::Advance(float dt)
{
    if (active)
        Fly(dt);
    // The request is taken before `active` is looked at, so one made during a flight is dropped
    // and does not restart the bolt.
    if (TakeFireRequest() && !active)
        Leave();
    model.Update(dt);
    flash.PlayOut(dt);
    impact.Update(dt, light);
    return active || impact.IsShown();
}

void CKEnemyLasers::Leave()
{
    SoundEvent{"enemy_laser", from}.Post();
    active = true;
    // A stop left from the last flight would end this one on its first step.
    stopPoint.reset();
    position = from;
    PlaceModel();
    model.Show();
    flash.PlayAt(from);
    impact.OnFired();
}

void CKEnemyLasers::Fly(float dt)
{
    const bool heavy = kind == kHeavyKind;
    // A heavy bolt is measured from its gun: with a target 240 units away it arrives after two
    // seconds. The others are measured from the origin, where the player is.
    const bool spent =
        heavy ? Length(position - from) >= Length(to - from) : Length(position) > kEdgeOfBattle;
    if (spent && heavy) {
        BigExplosion{kPlanetStrikePool, to, Normalize(-to), true}.Post();
        PlanetDamage{kPlanetDamage}.Post();
    }
    if (spent || stopPoint) {
        End();
        return;
    }

    // This local hides the member of the same name, which still holds the muzzle; here it is where
    // this step began.
    const Vec3 from = position;
    position += direction * kSpeed * dt;
    PlaceModel();
    // A reflected bolt reports the stretch it has just flown, any other the streak ahead of it. At
    // 60 frames a second a step is 2 units and the streak 3, so successive lines overlap.
    if (reversed)
        PostReflectedFlight(from, position, kDamage, kLength);
    else
        PostLine(position, position + direction * kLength, kDamage);
}

void CKEnemyLasers::End()
{
    active = false;
    model.Hide();
    flash.Hide();
    // Only a bolt that was stopped shows an impact; one that is merely spent just disappears.
    if (stopPoint && impact.Start(*stopPoint))
        light.Acquire(position, kImpactLightRange);
}

void CKEnemyLasers::PlaceModel()
{
    streak->SetEndpoints(position, position + direction * kLength);
    glow->SetLocalMatrix(Matrix::Translation(position + direction * kGlowLead));
}
