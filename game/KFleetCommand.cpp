/*
 * Runs one fleet: a flagship or gate arrives, sends out fighters group by group, and once the last
 * group is gone sends out destroyers. `GiveOrders` launches ships and moves a group from Launching
 * through Launched to Attacking; `UpdateEscorts` moves the ships, counts them and begins the next
 * group. They share the stages, the counts and `clock`, which restarts at arrival, when a group is
 * out and when the destroyers' turn comes. `launching` carries word of a launch to the next
 * `UpdateEscorts`, which clears it.
 */
#include "game/KFleetCommand.h"

#include "Korvel/core/KSettings.h"

#include <utility>

namespace {

// On the fleet's clock, in seconds.
constexpr float kFighterLaunchDelay = 1.0f;
constexpr float kFormUpTime = 5.0f; // also the wait before a group of destroyers
constexpr float kFighterGroupGap = 5.0f;
constexpr float kDestroyerGroupGap = 2.0f;
constexpr float kGateIdleTime = 6.0f;

// On the launch timer.
constexpr float kFighterInterval = 0.5f;
constexpr float kDestroyerInterval = 3.0f;
constexpr float kDestroyerGateOpens = 2.5f;

constexpr float kGateWander = 5.0f;
constexpr float kFormUpDepth = 300.0f; // below the flagship

constexpr Vec3 kPlayer{0.0f};

// Somewhere on the planet's face around the defended point.
Vec3 MeteorAimPoint()
{
    const float spread = settings.spreadRadius;
    const Vec3 offset{RandomBetween(-spread, spread), RandomBetween(-spread, spread), 0.0f};
    // The offsets lie in a square across the line from the target to the origin, so with a spread
    // of 100 a corner is about 141 from the centre.
    return flagshipTarget + Matrix::Turning({0, 0, 1}, Normalize(-flagshipTarget)).TransformPoint(offset);
}

} // namespace

// The counts cover the escorts, not the flagship. Members are initialised in the order of their
// declaration, so both groups must be declared before `shipCount`, and that before `waitingCount`.
CKFleetCommand::CKFleetCommand(const CKFleet& orders, std::unique_ptr<CKFlagship> flagship, int number)
    : startTime(orders.startTime), flagship(std::move(flagship)), fighters(orders.fighterGroups),
      destroyers(orders.destroyerGroups), number(number), gate(orders.flagshipType == CKFlagship::kGateType),
      shipCount(fighters.Size() + destroyers.Size()), waitingCount(shipCount)
{
    // The parameter of the same name has been moved from and is empty, so `this->` is needed.
    this->flagship->Station(orders.position);
}

void CKFleetCommand::Arrive()
{
    flagship->Arrive(number);
    BigMessage{BigMessage::Kind::FleetArrives}.Post();
    arrived = true;
    clock = 0.0f;
}

void CKFleetCommand::GiveOrders(float dt, bool enemyPresent)
{
    const bool fightersDone =
        fighters.IsAtLastGroup() && fighters.stage == GroupStage::Attacking && aliveFighters == 0;

    // At most one branch runs in a frame, and the first that fits wins, so the fighters' steps
    // come before the destroyers'.
    if (fighters.stage == GroupStage::Launching && clock > kFighterLaunchDelay && flagship->IsActive()) {
        LaunchFighters(dt);
    } else if (fighters.stage == GroupStage::Launched && HasFormedUp()) {
        fighters.stage = GroupStage::Attacking;
        SendFightersIn();
    } else if (fightersDone && !destroyerPhase && destroyers.HasGroups()) {
        destroyerPhase = true;
        // With a flagship this starts another form-up wait before the first destroyer; a gate
        // skips it.
        clock = launchTimer = 0.0f;
    } else if (destroyerPhase && destroyers.stage == GroupStage::Launching && HasFormedUp() &&
               flagship->IsActive()) {
        LaunchDestroyers(dt, enemyPresent);
    } else if (destroyers.stage == GroupStage::Launched && HasFormedUp()) {
        destroyers.stage = GroupStage::Attacking;
        SendDestroyersIn();
    }
}

bool CKFleetCommand::HasFormedUp() const
{
    return gate || clock > kFormUpTime;
}

void CKFleetCommand::LaunchFighters(float dt)
{
    launching = Launching::Fighters;
    launchTimer += dt;
    if (launchTimer <= kFighterInterval) {
        if (gate && fighters.HasGroups())
            flagship->ReplayGate();
        return;
    }

    if (CKFighter* fighter = fighters.TakeNext()) {
        LaunchFighter(*fighter);
        --waitingCount;
        // The timer starts again from 0 and carries nothing over, so a long frame still launches
        // one fighter.
        launchTimer = 0.0f;
    }
    if (fighters.IsGroupOut()) {
        fighters.stage = GroupStage::Launched;
        // The form-up wait and the gap before the next group are counted from here.
        clock = 0.0f;
    }
}

void CKFleetCommand::LaunchFighter(CKFighter& fighter)
{
    if (gate) {
        const auto wander = [] { return RandomBetween(-kGateWander, kGateWander); };
        // Each step starts from where the last one ended, so the gate drifts. It moves before the
        // launch, and the fighter comes out at the new place.
        flagship->SetPosition(flagship->position + Vec3{wander(), wander(), wander()});
    }
    fighter.Launch(flagship->position, fighter.IsMeteor() ? MeteorAimPoint() : FirstWaypoint(), number);
}

void CKFleetCommand::LaunchDestroyers(float dt, bool enemyPresent)
{
    launching = Launching::Destroyers;
    launchTimer += dt;
    if (launchTimer <= kDestroyerInterval) {
        // The gate's effect is replayed in the last half second before a destroyer appears.
        if (gate && launchTimer > kDestroyerGateOpens)
            flagship->ReplayGate();
        return;
    }

    if (CKDestroyer* destroyer = destroyers.TakeNext())
        destroyer->Launch(flagship->position, FirstWaypoint(), number);
    --waitingCount;
    launchTimer = 0.0f;
    if (destroyers.IsGroupOut() || !enemyPresent) {
        destroyers.stage = GroupStage::Launched;
        Log("state changed 1\n");
        clock = 0.0f;
    }
}

Vec3 CKFleetCommand::FirstWaypoint() const
{
    // Below means along the flagship's own axis: from (0, 0, 500) with its top along +z, the ships
    // gather at (0, 0, 200).
    return gate ? kPlayer : flagship->position - kFormUpDepth * flagship->up;
}

void CKFleetCommand::SendFightersIn()
{
    // Meteors keep the aim point they were launched with.
    for (const auto& fighter : fighters.CurrentGroup())
        if (!fighter->IsMeteor())
            fighter->goal = kPlayer;
}

void CKFleetCommand::SendDestroyersIn()
{
    for (const auto& destroyer : destroyers.CurrentGroup())
        destroyer->aimCentre = kPlayer;
}

void CKFleetCommand::AttackWithAll()
{
    // This reaches the current groups and leaves their stages as they are.
    SendFightersIn();
    SendDestroyersIn();
}

int CKFleetCommand::UpdateEscorts(float dt)
{
    // Read and cleared in one go, so a launch counts for one update.
    const Launching launched = std::exchange(launching, Launching::Nothing);
    const bool gateBusy = gate && EscortsLeft() != 0;

    const int activeFighters = fighters.UpdateShips(dt);
    if (fighters.stage != GroupStage::Launching && activeFighters == 0 && !fighters.IsAtLastGroup() &&
        clock > kFighterGroupGap)
        fighters.BeginNextGroup();

    // Fighters still to come are booked to the destroyers if there are any, or their phase would never begin.
    aliveFighters = activeFighters;
    aliveDestroyers = 0;
    if (!destroyerPhase &&
        (gateBusy || launched == Launching::Fighters || (gate && !fighters.IsAtLastGroup())))
        ++(destroyers.HasGroups() ? aliveDestroyers : aliveFighters);

    const int activeDestroyers = destroyers.UpdateShips(dt);
    aliveDestroyers += activeDestroyers;
    // A fighter booked above is in this count too, and holds the next destroyer group back.
    if (destroyers.stage != GroupStage::Launching && aliveDestroyers == 0 && !destroyers.IsAtLastGroup() &&
        clock > kDestroyerGroupGap)
        destroyers.BeginNextGroup();
    // Added after the test above, so that this booking does not delay the next group.
    if (gateBusy || launched == Launching::Destroyers)
        ++aliveDestroyers;

    // Ships really flying, without the booked ones.
    return activeFighters + activeDestroyers;
}

// If 4 of 10 escorts are still aboard, losing the flagship adds 4, and nothing for the flagship
// itself. Emptying the waiting count keeps them from being added twice.
void CKFleetCommand::CountKill(KillReport::Kind kind)
{
    // The ships still aboard go down with their flagship.
    destroyedCount += kind == KillReport::Kind::Flagship ? std::exchange(waitingCount, 0) : 1;
}

bool CKFleetCommand::IsSpent() const
{
    const bool attacking = fighters.stage == GroupStage::Attacking;
    if (gate)
        return attacking && !IsFighting();
    // A later group may still be launching, so having got past the first group counts as well as
    // attacking. Unlike a gate, a flagship must also be gone.
    return (attacking || !fighters.IsAtFirstGroup()) && !IsFighting() && !flagship->IsActive();
}

bool CKFleetCommand::IsIdleGate() const
{
    return gate && clock > kGateIdleTime;
}
