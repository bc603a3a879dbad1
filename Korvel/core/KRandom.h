#pragma once

#include <cstdint>

// The one random generator. It is the same on every machine, so a seed and the player's input decide a game.
// C++ leaves the order of a call's arguments open: draw into named values, or inside braces.

constexpr int kRandomMax = 32767;

void SeedRandom(uint32_t seed);

// 0 to kRandomMax.
int Random();

// 0 to count - 1. A count below 1 gives 0, and still takes its draw.
int RandomBelow(int count);

// 0 to 1, both included.
float RandomUnit();

float RandomBetween(float low, float high);
