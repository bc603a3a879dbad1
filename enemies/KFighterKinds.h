#pragma once

#include "enemies/KShip.h"

enum class FighterRole { Dogfighter, Drone, Meteor, Gun };

// A cruise speed, which grows with the difficulty and may differ by chance from one craft to the next.
struct FighterSpeed {
    float base;
    float perDifficulty = 3.0f;
    float chance = 0.0f;
};

// The engines of a dogfighter.
struct FighterEngines {
    std::span<const Vec3> nozzles{};
    float flameSize = 0.0f;
    std::string_view flameFile{};
    std::string_view trailTexture{};
};

// What sets one type of small craft apart from another.
struct FighterKind {
    FighterRole role;
    float scale;
    FighterSpeed speed;
    Toughness toughness;
    std::array<BatteryKind, 2> batteries{};
    FighterEngines engines{};
};

// Null, and logged, for an unknown type.
const FighterKind* FindFighterKind(int type);
