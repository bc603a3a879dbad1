/*
 * Advances one shared 64-bit state by a step per draw and derives the other ranges from that draw,
 * so an added or dropped call shifts all later results.
 */
#include "Korvel/core/KRandom.h"

namespace {

uint64_t state = 1;

} // namespace

void SeedRandom(uint32_t seed)
{
    state = seed;
}

// SplitMix64, of which the top fifteen bits are used.
int Random()
{
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    // 64 - 49 leaves fifteen bits, at most 32767, which must agree with `kRandomMax`.
    return static_cast<int>(bits >> 49);
}

int RandomBelow(int count)
{
    const int draw = Random();
    return count > 0 ? draw % count : 0;
}

float RandomUnit()
{
    return static_cast<float>(Random()) / kRandomMax;
}

float RandomBetween(float low, float high)
{
    return low + RandomUnit() * (high - low);
}
