#pragma once

#include "Korvel/core/KMath.h"

#include <cstdint>

namespace bake {

// Well-stirred bits from any number.
constexpr uint32_t Hash(uint32_t bits)
{
    bits = (bits ^ (bits >> 16)) * 0x7FEB352D;
    bits = (bits ^ (bits >> 15)) * 0x846CA68B;
    return bits ^ (bits >> 16);
}

// A recipe's own random numbers.
class Dice {
public:
    explicit Dice(uint32_t seed) : state(Hash(seed)) {}

    // From 0 up to, but not including, 1.
    float Unit() { return static_cast<float>(Hash(state += 0x9E3779B9) >> 8) / (1 << 24); }
    float Between(float low, float high) { return low + Unit() * (high - low); }
    int Below(int count) { return static_cast<int>(Unit() * static_cast<float>(count)); }
    bool Chance(float probability) { return Unit() < probability; }
    // A unit vector, all directions alike.
    Vec3 Direction();

private:
    uint32_t state;
};

// Gradient noise in about -1..1 with features one unit apart. Along an axis with a `period` it repeats after
// that many units.
float Noise(const Vec3& p, uint32_t seed, const glm::ivec3& period = glm::ivec3(0));

// Octaves of noise, each twice as fine as the last and `gain` times as strong; about -1..1.
float Fractal(const Vec3& p, int octaves, uint32_t seed, float gain = 0.5f,
              const glm::ivec3& period = glm::ivec3(0));

// The same folded into sharp crests, for filaments and mountain chains; 0..1.
float Ridged(const Vec3& p, int octaves, uint32_t seed, float gain = 0.5f,
             const glm::ivec3& period = glm::ivec3(0));

} // namespace bake
