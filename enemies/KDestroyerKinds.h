#pragma once

#include "enemies/KShip.h"

// What sets one type of destroyer apart from another.
struct DestroyerKind {
    float speed; // for a novice
    Toughness toughness;
    int droneType;
    int droneCount;
    std::array<BatteryKind, 2> frontGuns;
    bool frontGunsTakeTurns;
    BatteryKind topGuns;
    std::span<const Vec3> nozzles;
};

// Null, and logged, for an unknown type.
const DestroyerKind* FindDestroyerKind(int type);

// Every type has these for the planet.
BatteryKind HeavyGuns();
