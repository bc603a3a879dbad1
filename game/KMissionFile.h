#pragma once

#include "Korvel/core/KMath.h"

#include <array>
#include <string>
#include <vector>

// Ship types in the order of launch, group by group. A negative type -n stands for one drawn from 0 to n - 1.
using ShipGroups = std::vector<std::vector<int>>;

// One fleet as the mission file orders it.
struct CKFleet {
    int flagshipType = 0; // may be negative too
    Vec3 position{0.0f};
    float startTime = 0.0f; // seconds
    ShipGroups fighterGroups{};
    ShipGroups destroyerGroups{};
};

struct BonusWeight {
    std::string name;
    float weight;
};

// What a file of the folder "Missions" says. Its lines count by position; docs/content.md lists them.
struct CKMissionFile {
    // Also sets the target and the spread radius in `settings`. Whatever the file lacks stays 0, and a list
    // ends where the file does.
    void LoadMissionFile(std::string_view name);

    Vec3 target{0.0f}; // the defended point
    int laserKind = 0;
    int rocketKind = 0;
    float shieldFactor = 0.0f;       // how full the permanent shield starts
    std::array<int, 2> indicators{}; // which of the HUD's two bars show
    float bonusProbability = 0.0f;
    std::vector<BonusWeight> bonusWeights; // in file order, each name once
    std::vector<CKFleet> fleets;
};
