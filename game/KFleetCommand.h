#pragma once

#include "Korvel/messages/KWorldMessages.h"
#include "enemies/KDestroyer.h"
#include "enemies/KFlagship.h"
#include "game/KSquadron.h"

// One fleet in a running mission. Once it has arrived, its flagship sends out the fighters one group at a
// time, each when the last has been destroyed, and after them the destroyers likewise. A group first forms up
// below the flagship and is then ordered at the player. A gate fleet has only a warp gate for a flagship; its
// ships come straight at the player, and it is beaten when they are.
class CKFleetCommand {
public:
    // Builds every escort, parked. `number` is the fleet's place in the mission, which its ships report by.
    CKFleetCommand(const CKFleet& orders, std::unique_ptr<CKFlagship> flagship, int number);

    void AdvanceClock(float dt) { clock += dt; }
    bool IsDue() const { return clock > startTime; }
    bool HasArrived() const { return arrived; }
    void Arrive();

    // Takes the one step that is due, if any. `enemyPresent` is false when the whole mission has no flagship,
    // busy gate or unlaunched ship left; a gate then cuts its group of destroyers short.
    void GiveOrders(float dt, bool enemyPresent);
    // Returns how many are in the battle. Also moves on to the next groups.
    int UpdateEscorts(float dt);
    // Turns the current groups on the player, whatever they were doing.
    void AttackWithAll();
    void CountKill(KillReport::Kind kind);

    // As of the last `UpdateEscorts`: ships are in the battle, or more are about to come out.
    bool IsFighting() const { return aliveFighters + aliveDestroyers > 0; }
    // Nothing is left of it that the next fleet should wait for.
    bool IsSpent() const;
    bool IsGate() const { return gate; }
    bool IsIdleGate() const;
    bool HasShipsWaiting() const { return waitingCount > 0; }
    int EscortsLeft() const { return shipCount - destroyedCount; }
    CKFlagship& Flagship() const { return *flagship; }

    const float startTime;

private:
    enum class Launching { Nothing, Fighters, Destroyers };

    void LaunchFighters(float dt);
    void LaunchFighter(CKFighter& fighter);
    void LaunchDestroyers(float dt, bool enemyPresent);
    void SendFightersIn();
    void SendDestroyersIn();
    bool HasFormedUp() const;
    Vec3 FirstWaypoint() const;

    std::unique_ptr<CKFlagship> flagship;
    CKSquadron<CKFighter> fighters;
    CKSquadron<CKDestroyer> destroyers;
    int number;
    bool gate; // by the file's word; a flagship type that was drawn by chance does not make one

    bool arrived = false;
    bool destroyerPhase = false;
    Launching launching = Launching::Nothing; // in this frame
    float clock = 0.0f;                       // since the start, the arrival, or the last group was out
    float launchTimer = 0.0f;

    int shipCount;
    int waitingCount;
    int destroyedCount = 0;
    // Each with one more while launching, so that a pause between ships does not look like the end.
    int aliveFighters = 0;
    int aliveDestroyers = 0;
};
