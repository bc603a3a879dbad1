/*
 * Runs the small enemies, whose role in the kind table decides how they are built, which way they
 * face, how they shoot and what the HUD shows of them. Build prepares a ship once and Launch sends
 * it out. While it is active, each frame takes one bearing, fires, moves, defends and reports;
 * flames, smoke and particles are updated in any case, so that they can die away after the ship
 * has gone.
 */
#include "enemies/KFighter.h"

#include "Korvel/core/KRandom.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/messages/KWorldMessages.h"
#include "enemies/KFighterKinds.h"

namespace {

constexpr float kShieldCeiling = 1.0f;
constexpr float kFirstReengageDistance = 80.0f;
constexpr float kSmallMeteorScale = 0.15f;

constexpr float kFlameInset = 0.2f;
constexpr float kTrailWidth = 1.4f;
constexpr Vec3 kFlameShape{1.5f, 1.0f, 0.75f};

// A dogfighter fires when the player is this near, and this near its nose.
constexpr float kGunRange = 100.0f;
constexpr float kGunAngle = 0.15f;

constexpr float kDroneAlarmDistance = 40.0f;

// Drones and guns shoot at random about the player, the more wildly the farther away they are.
Vec3 WildAim(float distance)
{
    // The spread is 4 at a distance of 20 and reaches its limit of 8 at 60. Taking 0.5 from each
    // random number centres the aim, so a shot strays by at most half the spread along each axis.
    const float spread = std::min(0.1f * distance + 2.0f, 8.0f);
    return (Vec3{RandomUnit(), RandomUnit(), RandomUnit()} - 0.5f) * spread;
}

} // namespace

CKFighter::CKFighter(int type) : CKShip("fighter", type), kind(FindFighterKind(type))
{
    reengageDistance = kFirstReengageDistance;
}

bool CKFighter::IsMeteor() const
{
    // The kind is null for a type that is not in the table, so it is tested first.
    return kind && kind->role == FighterRole::Meteor;
}

Status CKFighter::Build()
{
    if (!kind || Failed(IsMeteor() ? BuildMeteor() : LoadHull(modelName + ".adf", kind->scale)))
        return Status::Fail;

    for (size_t i = 0; i < batteries.size(); ++i)
        batteries[i] = Arm(kind->batteries[i], kind->scale);
    const FighterSpeed& pace = kind->speed;
    // With a base of 10, 2 per difficulty, difficulty 1 and a chance of 3, the speed lies between
    // 12 and 15. It is drawn at build, and Launch does not draw it again.
    cruiseSpeed = pace.base + pace.perDifficulty * settings.difficulty + pace.chance * RandomUnit();
    speed = targetSpeed = cruiseSpeed;
    toughness = kind->toughness;
    return kind->role == FighterRole::Dogfighter ? BuildDogfighter() : Status::Ok;
}

Status CKFighter::BuildDogfighter()
{
    engineSoundFile = "small_engine.wav";
    const FighterEngines& engines = kind->engines;
    // Smoke that is switched off counts as a success, so the setting cannot make the build fail.
    return AllOf({LoadShieldShell(), settings.smoke ? smoke.LoadPair("fighter_smoke.adf") : Status::Ok,
                  exhaust.Build(*this, {engines.flameFile, "burn", engines.nozzles, kFlameInset,
                                        engines.trailTexture, kTrailWidth})});
}

// Meteors come in two shapes.
Status CKFighter::BuildMeteor()
{
    const bool small = RandomBelow(2) == 1;
    if (Failed(LoadHull(modelName + (small ? "_2.adf" : ".adf"), small ? kSmallMeteorScale : kind->scale)))
        return Status::Fail;
    spinAxis = RandomDirection();
    // The rate runs from 0.1 to 1.0 in tenths. The added 0.1 keeps it from being zero, so no
    // meteor is without spin.
    spinRate = RandomBelow(10) * 0.1f + 0.1f;
    // A random starting angle, from 0 to 3.13 radians, keeps meteors from all showing the same
    // side.
    hullPart->SetLocalMatrix(Matrix::RotationAxis(spinAxis, RandomBelow(314) * 0.01f));
    return meteorParticles.LoadPair("met_particles.adf");
}

void CKFighter::Launch(const Vec3& from, const Vec3& newGoal, int fleet)
{
    if (!IsBuilt())
        return;
    // The goal has to be set before Orient, which turns the ship towards it.
    goal = newGoal;
    canFire = true;
    SetPosition(from);
    // Drones and guns have their muzzles on top, and go top first.
    Orient(kind->role == FighterRole::Drone || kind->role == FighterRole::Gun ? kTop : kNose, goal);
    EnterBattle(kShieldCeiling, fleet);
}

void CKFighter::SetHealth(float newHull, float newShield, float newRegen)
{
    CKShip::SetHealth(newHull, newShield, newRegen);
    // The particles stream away from the goal, behind the meteor, so position and goal must be set
    // by the time health is given. A hull of zero starts none.
    if (IsMeteor() && hull > 0.0f)
        meteorParticles.Start(position, Normalize(position - goal), CKSpray::kEndless);
}

void CKFighter::Advance(float dt)
{
    if (active) {
        // The bearing is taken before the ship moves, and the guns, the flight and the HUD all use
        // this one.
        const Bearing bearing = Bearing::From(position);
        FireGuns(bearing, dt);
        Fly(bearing, dt);
        Defend(dt);
        UpdateModel(dt);
        UpdateShieldShell(dt);
        ReportToHud(bearing);
    }
    UpdateEngineFlames(dt);
    smoke.Update(dt);
    meteorParticles.Update(dt);
}

void CKFighter::FireGuns(const Bearing& bearing, float dt)
{
    for (CKBattery& battery : batteries) {
        // Drones, guns and meteors get a fresh random target about the player for a shot. A
        // dogfighter must be allowed to fire, near and well lined up, and aims straight ahead from
        // each muzzle, so its shots run parallel instead of meeting at the player.
        if (kind->role != FighterRole::Dogfighter)
            battery.FireAt([&] { return WildAim(bearing.distance); });
        else if (canFire && bearing.distance < kGunRange && bearing.AngleTo(forward) < kGunAngle)
            battery.Fire([&](const Vec3& muzzle) { return muzzle + forward * bearing.distance; });
        battery.Advance(dt);
    }
}

// A meteor that is about to strike is pointed out however far away it is.
void CKFighter::ReportToHud(const Bearing& bearing) const
{
    RadarBlip{RadarBlip::Kind::Fighter, position}.Post();
    const CKSighting sighting(*this, bearing);
    // A ship on the screen gets boxes only within view range, while one off the screen gets an
    // edge indicator. Being near the goal lifts the range limit for the indicator and also raises
    // its alarm.
    if (sighting.IsOnScreen()) {
        if (sighting.IsInViewRange())
            PostTargetBoxes(sighting);
    } else if (sighting.IsInViewRange() || nearGoal) {
        const bool closingIn = kind->role == FighterRole::Drone && bearing.distance < kDroneAlarmDistance;
        sighting.PostIndicator(EdgeIndicator::Kind::Fighter, closingIn || nearGoal);
    }
}

void CKFighter::UpdateEngineFlames(float dt)
{
    // This test comes first because an inactive fighter may have no kind to read.
    if (!active)
        exhaust.Fade(dt);
    else if (kind->role == FighterRole::Dogfighter)
        exhaust.Burn(*this, orientation, kFlameShape * kind->engines.flameSize * Flicker(dt), dt);
}

void CKFighter::ReportKill() const
{
    // Only fighters launched with a fleet count towards its escort; the others die unreported.
    if (fleetNumber != kNoFleet)
        KillReport{KillReport::Kind::Escort, fleetNumber}.Post();
}
