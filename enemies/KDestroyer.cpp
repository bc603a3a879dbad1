/*
 * Builds the destroyer and runs its frame. While it is active, Advance either plays out its death
 * or launches drones, fires guns and picks a speed, and then steers, defends and reports to the
 * HUD. Smoke, engine flames and launched drones are updated outside that branch, so they go on
 * when the ship itself is gone.
 */
#include "enemies/KDestroyer.h"

#include "Korvel/core/KRandom.h"
#include "Korvel/core/KSettings.h"
#include "enemies/KDestroyerKinds.h"

namespace {

constexpr float kScale = 4.0f;
constexpr float kShieldCeiling = 5.0f;
constexpr float kSpeedPerDifficulty = 3.0f;
constexpr size_t kFireCount = 4;

constexpr float kFlameInset = 0.1f;
constexpr float kFlameLength = 0.6f;
constexpr float kFlameWidth = 1.6f;
constexpr float kTrailWidth = 2.0f;

// Drones leave while the player is between these distances.
constexpr float kNearestLaunch = 30.0f;
constexpr float kFarthestLaunch = 80.0f;
constexpr float kLaunchInterval = 3.0f;

constexpr float kWatchRadius = 400.0f;
constexpr float kLookAhead = 20.0f;
constexpr float kFirstReengageDistance = 100.0f;
constexpr float kBreakOffDistance = 70.0f;
constexpr float kTurnRate = 0.5f;
constexpr float kRollRate = 0.1f;
constexpr float kDyingDrag = 0.5f; // of its speed, each second

} // namespace

CKDestroyer::CKDestroyer(int type) : CKCapitalShip("destroyer", type), kind(FindDestroyerKind(type))
{
    reengageDistance = kFirstReengageDistance;
    engineSoundFile = "destroyer_engine.wav";
}

Status CKDestroyer::Build()
{
    // The null test has to come first, because the rest of Build reads `kind` freely.
    if (!kind || Failed(LoadHull(modelName + ".adf", kScale)) || Failed(LoadShieldShell()))
        return Status::Fail;

    // The heavy bolts are updated first of all its shots.
    heavyGuns = Arm(HeavyGuns(), kScale);
    frontGuns = {Arm(kind->frontGuns[0], kScale), Arm(kind->frontGuns[1], kScale)};
    topGuns = Arm(kind->topGuns, kScale);
    speed = targetSpeed = cruiseSpeed = kind->speed + kSpeedPerDifficulty * settings.difficulty;
    toughness = kind->toughness;

    // The whole complement is loaded here and parked, so a launch in battle only has to take the
    // next one in the list.
    for (int i = 0; i < kind->droneCount; ++i) {
        CKFighter& drone = *fighters.emplace_back(std::make_unique<CKFighter>(kind->droneType));
        drone.Init();
        drone.Park();
    }

    // Without the smoke setting the list stays empty, and the loops over it and CatchFire have
    // nothing to do.
    fires.resize(settings.smoke ? kFireCount : 0);
    for (Fire& fire : fires)
        if (Failed(fire.smoke.LoadPair("destroyer_smoke.adf")))
            return Status::Fail;

    return exhaust.Build(
        *this, {"burn1.adf", "burn", kind->nozzles, kFlameInset, modelName + "_tail.tga", kTrailWidth});
}

void CKDestroyer::Launch(const Vec3& from, const Vec3& newAimCentre, int fleet)
{
    aimCentre = newAimCentre;
    SetPosition(from);
    Orient(kNose, aimCentre);
    EnterBattle(kShieldCeiling, fleet);
}

void CKDestroyer::Advance(float dt)
{
    if (active) {
        const Bearing bearing = Bearing::From(position);
        const bool attacking = !IsDying() && ThreatensPlanet();
        if (IsDying()) {
            AdvanceDeath(dt);
        } else {
            LaunchDrone(bearing.distance, dt);
            FireGuns(bearing, dt);
            ChooseSpeed(cruiseSpeed, bearing.distance);
        }
        Steer(bearing.distance, dt);
        Defend(dt);
        UpdateModel(dt);
        UpdateShieldShell(dt);
        ReportToHud(bearing, attacking);
    }

    for (Fire& fire : fires) {
        fire.smoke.Follow(ToWorld(fire.offset));
        fire.smoke.Update(dt);
    }
    UpdateEngineFlames(dt);
    for (size_t i = 0; i < launchedCount; ++i)
        fighters[i]->Update(dt);
}

void CKDestroyer::LaunchDrone(float distance, float dt)
{
    // The timer also runs while the player is out of range, so a drone may leave as soon as he
    // comes within it. The count only goes up, so a drone is launched once and the carrier can run
    // out.
    if (launchTimer > kLaunchInterval && distance > kNearestLaunch && distance < kFarthestLaunch &&
        launchedCount < fighters.size()) {
        fighters[launchedCount++]->Launch(position, Vec3(0.0f), kNoFleet);
        launchTimer = 0.0f;
    }
    launchTimer += dt;
}

void CKDestroyer::Steer(float distance, float dt)
{
    AvoidCollisions(kWatchRadius, kLookAhead);
    if (TurnToCourse(dt)) {
        // This is drawn again on each frame that TurnToCourse returns true, so the last frame of
        // the turn decides. Type 3 gets a distance from 170 to 209.
        reengageDistance = 140 + 10 * type + RandomBelow(40);
    } else {
        // Between the two distances no new course is set, so the ship holds the one it has. It
        // therefore flies on well past the player before it comes about for another run.
        if (distance > reengageDistance) {
            HeadFor(aimCentre);
            turnRate = kTurnRate;
        } else if (distance < kBreakOffDistance) {
            VeerFrom(aimCentre - position);
            turnRate = kTurnRate;
        }
        Roll(kRollRate, dt);
        Accelerate(dt);
    }
    // A dying ship slows down steadily: after one second it moves at half its speed, and near the
    // end of its 1.5 seconds at about a quarter. The factor would reach zero only at 2 seconds, so
    // the ship does not start to fly backwards.
    FlyForward(IsDying() ? dt * (1.0f - kDyingDrag * dyingTime) : dt);
}

void CKDestroyer::ReportToHud(const Bearing& bearing, bool attacking) const
{
    RadarBlip{RadarBlip::Kind::Destroyer, position}.Post();
    const CKSighting sighting(*this, bearing);
    if (!sighting.IsInViewRange())
        return;
    if (sighting.IsOnScreen())
        PostTargetBoxes(sighting);
    else
        sighting.PostIndicator(EdgeIndicator::Kind::Destroyer, attacking);
}

void CKDestroyer::UpdateEngineFlames(float dt)
{
    if (!active) {
        exhaust.Fade(dt);
        return;
    }
    // Only the width flickers; the flame keeps its length.
    const float width = kFlameWidth * Flicker(dt);
    exhaust.Burn(*this, orientation, {kFlameLength, width, width}, dt);
}
