/*
 * Computes repeatable noise from hashes alone, with no tables. Noise finds the lattice cell around
 * a point with one Span per axis, takes a slope at each of the eight corners and blends them along
 * x, then y, then z. Fractal and Ridged share SumOctaves and differ only in how they shape each
 * octave's value.
 */
#include "tools/bake/kit/Noise.h"

namespace bake {

namespace {

// The slope at a lattice point, as three signed bytes of its hash, applied to an offset from that point.
float Slope(uint32_t corner, float x, float y, float z)
{
    const uint32_t bits = Hash(corner);
    return float(int8_t(bits)) * x + float(int8_t(bits >> 8)) * y + float(int8_t(bits >> 16)) * z;
}

// Where a coordinate lies between two lattice planes.
struct Span {
    Span(float coordinate, int period, uint32_t stride)
    {
        // The cast rounds toward zero, so negatives step down one more: -0.25 lies in cell -1 at
        // offset 0.75. An exact -2 gets cell -3 at offset 1, which blends to the same value.
        const int whole = static_cast<int>(coordinate) - (coordinate < 0.0f ? 1 : 0);
        // With a period of 4, cell -1 becomes 3 and its upper neighbour 0, so the noise joins up
        // at the wrap.
        const int cell = period > 0 ? (whole % period + period) % period : whole;
        low = uint32_t(cell) * stride;
        high = period > 0 && cell + 1 == period ? 0 : low + stride;
        offset = coordinate - static_cast<float>(whole);
        // Flat at both ends in slope and curvature, so no creases show between cells.
        weight = offset * offset * offset * (offset * (offset * 6.0f - 15.0f) + 10.0f);
    }

    float Blend(float atLow, float atHigh) const { return atLow + (atHigh - atLow) * weight; }

    uint32_t low, high;
    float offset, weight;
};

template <typename Shape>
float SumOctaves(Vec3 p, int octaves, uint32_t seed, float gain, glm::ivec3 period, Shape shape)
{
    float sum = 0.0f, total = 0.0f, strength = 1.0f;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += strength * shape(Noise(p, seed + octave * 101, period));
        total += strength;
        strength *= gain;
        p = p * 2.0f + Vec3(0.37f, 0.61f, 0.23f); // keeps the octaves' lattices apart
        // The period doubles with the coordinates, so every octave repeats over the same stretch
        // of the original space.
        period *= 2;
    }
    // Dividing by the summed strengths keeps the range the same for any number of octaves.
    return sum / total;
}

} // namespace

Vec3 Dice::Direction()
{
    // Equal slices of a sphere's height have equal areas, so an even z and an even angle favour no
    // direction.
    const float z = Between(-1.0f, 1.0f);
    const float angle = Between(0.0f, 2.0f * kPi);
    const float radius = std::sqrt(1.0f - z * z);
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

float Noise(const Vec3& p, uint32_t seed, const glm::ivec3& period)
{
    // Keys wrap round in 32 bits, which lets negative cells work too.
    const Span x(p.x, period.x, 0x8DA6B343), y(p.y, period.y, 0xD8163841), z(p.z, period.z, 0xCB1AB31F);
    const auto alongX = [&](uint32_t row, float dy, float dz) {
        return x.Blend(Slope(row + x.low, x.offset, dy, dz), Slope(row + x.high, x.offset - 1.0f, dy, dz));
    };
    const auto alongY = [&](uint32_t plane, float dz) {
        return y.Blend(alongX(plane + y.low, y.offset, dz), alongX(plane + y.high, y.offset - 1.0f, dz));
    };
    const uint32_t salt = Hash(seed);
    return z.Blend(alongY(salt + z.low, z.offset), alongY(salt + z.high, z.offset - 1.0f)) / 80.0f;
}

float Fractal(const Vec3& p, int octaves, uint32_t seed, float gain, const glm::ivec3& period)
{
    return SumOctaves(p, octaves, seed, gain, period, [](float noise) { return noise; });
}

float Ridged(const Vec3& p, int octaves, uint32_t seed, float gain, const glm::ivec3& period)
{
    return SumOctaves(p, octaves, seed, gain, period, [](float noise) {
        // Crests lie where the noise crosses zero: 0 gives 1, 0.5 gives 0.25. The clamp catches
        // noise slightly beyond 1, which squaring would turn into a false crest.
        const float crest = 1.0f - glm::min(std::abs(noise), 1.0f);
        return crest * crest;
    });
}

} // namespace bake
