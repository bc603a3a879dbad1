#pragma once

#include "game/KBonuses.h"
#include "game/KFleetCommand.h"
#include "game/KMissionFile.h"

// Runs one mission. It builds every ship of the mission file at the start, brings the fleets in, updates them
// and the bonuses, and tells the HUD when the last enemy is gone or a flagship has reached the planet. Losing
// the hull or the planet is for the HUD to notice. The battle goes on behind the result until the HUD ends
// it.
class CKMission : public CKLoopEntity {
public:
    // Mission 0 is "mission1.txt".
    explicit CKMission(int missionIndex) : missionIndex(missionIndex) {}

    // Without its file a mission is empty space, and never ends.
    Status Init() override;
    Status Update(float dt) override;

    const CKMissionFile& File() const { return file; }

private:
    // These two return how many enemies they found in the battle.
    int UpdateFleets(float dt);
    int UpdateFlagships(float dt);
    bool ShouldArrive(size_t index) const;
    void OrderDash();
    void ReadReports();
    void DecideResult(float dt);
    bool IsWon() const;
    bool IsFlagshipWithin(float distance) const;

    int missionIndex;
    CKMissionFile file;
    CKBonuses bonuses;
    std::vector<CKFleetCommand> fleets;

    int fleetPresence = 0;             // flagships and busy gates, and once more each fleet with ships aboard
    float quietTime = 0.0f;            // since an enemy was last in the battle, or a fleet arrived
    std::optional<float> warningTimer; // runs from when a flagship first came near the planet
    bool finished = false;
    bool stopped = false;
};
