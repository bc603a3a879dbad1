#include "tools/bake/effects/Brush.h"
#include "tools/bake/effects/Motifs.h"

namespace bake::effects {

namespace {

// A repeating block of rounded lumps upon lumps, like a cauliflower, with values of about -1..1. It is worked
// out once and then only looked up, since a fireball reads it a hundred times for each pixel.
class Billows {
public:
    Billows() : values(kSize * kSize * kSize)
    {
        for (int i = 0; i < int(values.size()); ++i) {
            const Vec3 p = Vec3(i % kSize, i / kSize % kSize, i / (kSize * kSize)) / float(kSize);
            values[i] = 1.75f - 2.3f * ToNearestLump(p, 4) - 1.05f * ToNearestLump(p, 9);
        }
    }

    // Repeats every unit; no coordinate may be below -kReach.
    float operator()(const Vec3& p) const
    {
        const Vec3 scaled = (p + kReach) * float(kSize);
        const glm::ivec3 cell(scaled);
        const Vec3 t = scaled - Vec3(cell);
        const auto alongX = [&](int y, int z) {
            const float* row = &values[((z & kMask) * kSize + (y & kMask)) * kSize];
            return glm::mix(row[cell.x & kMask], row[(cell.x + 1) & kMask], t.x);
        };
        const auto alongY = [&](int z) { return glm::mix(alongX(cell.y, z), alongX(cell.y + 1, z), t.y); };
        return glm::mix(alongY(cell.z), alongY(cell.z + 1), t.z);
    }

private:
    static constexpr int kSize = 64;
    static constexpr int kMask = kSize - 1;
    static constexpr float kReach = 16.0f;

    // With one lump somewhere in each of `cells` cubed cells, the distance to the nearest, in cells.
    static float ToNearestLump(const Vec3& p, int cells)
    {
        const Vec3 scaled = p * float(cells);
        float nearest = 4.0f;
        for (int neighbour = 0; neighbour < 27; ++neighbour) {
            const glm::ivec3 cell =
                glm::ivec3(scaled) + glm::ivec3(neighbour % 3, neighbour / 3 % 3, neighbour / 9) - 1;
            const glm::ivec3 home = (cell + cells) % cells;
            const uint32_t bits = Hash((home.z * cells + home.y) * cells + home.x + cells);
            const Vec3 toLump = Vec3(cell) + Rgb(bits) - scaled;
            nearest = glm::min(nearest, Dot(toLump, toLump));
        }
        return std::sqrt(nearest);
    }

    std::vector<float> values;
};

const Billows& SharedBillows()
{
    static const Billows billows;
    return billows;
}

// What gas gives off at a heat: dull red at 0.3, orange at 0.6, yellow at 1 and white beyond.
Vec3 Incandescence(float heat)
{
    const float square = heat * heat;
    return Vec3(4.2f * square, 2.1f * square * heat, 0.62f * square * square * heat + 0.03f * square);
}

// One moment of an explosion: a lumpy ball of gas that swells fast and then slowly, cools from its skin
// inward, and is eaten away into wisps. Its cool skin hides what lies behind, which gives it its depth.
class Fireball {
public:
    // `place` picks the lumps, and so the shape.
    Fireball(const Vec3& place, float time)
        : billows(SharedBillows()), place(place), time(time),
          radius(0.16f + 0.44f * (1.0f - std::exp(-8.0f * time)) + 0.2f * time),
          coreHeat(0.2f + 1.75f * std::exp(-2.1f * time)), skinHeat(1.1f * std::exp(-4.8f * time)),
          erosion(glm::mix(-1.3f, 0.75f, SmoothStep(0.1f, 1.15f, time))), opacity(glm::mix(11.0f, 5.0f, time))
    {
    }

    // The light that reaches the eye through a point of the picture, in -1..1, and in alpha how much is
    // hidden.
    Vec4 LightThrough(const Vec2& point) const
    {
        const Vec2 p = point / radius;
        const float halfChord = std::sqrt(glm::max(kBounds * kBounds - Dot(p, p), 0.0f));
        Vec3 light(0.0f);
        float clearness = 1.0f;
        for (float z = -std::floor(halfChord / kStep) * kStep; z < halfChord && clearness > 0.02f;
             z += kStep) {
            const Gas gas = GasAt(Vec3(p, z));
            const float absorbed = clearness * glm::min(gas.density * opacity * kStep, 1.0f);
            light += absorbed * (Incandescence(gas.heat) + kSoot);
            clearness -= absorbed;
        }
        return {light, 1.0f - clearness};
    }

private:
    static constexpr float kBounds = 1.45f; // in radii, as are all lengths here
    static constexpr float kStep = 0.03f;
    static constexpr Vec3 kSoot{0.035f, 0.016f, 0.012f};

    struct Gas {
        float density = 0.0f;
        float heat = 0.0f;
    };

    Gas GasAt(const Vec3& p) const
    {
        // The lumps outgrow the ball, so they seem to roll outward.
        const float lumps = billows(place + p * (0.40f - 0.12f * time) + Vec3(0.0f, 0.0f, 0.1f * time));
        const float roughDepth = 0.92f + 0.36f * lumps - Length(p);
        if (roughDepth < -0.12f)
            return {};
        const float curls = billows(p * (1.15f - 0.4f * time) + 0.09f * lumps + 0.16f * time - place);
        const float grain = billows(p * (2.7f - 0.9f * time) + 0.14f * curls - 0.3f * time);
        const float depth = roughDepth + 0.11f * curls + 0.04f * grain;
        const float left = SmoothStep(erosion, erosion + 0.5f, 0.5f * lumps - 0.6f * curls - 0.3f * grain);
        const float warmth = Saturate(2.3f * depth - 0.42f * lumps - 0.36f * curls - 0.24f * grain);
        return {SmoothStep(-0.02f, 0.17f, depth) * left, glm::mix(skinHeat, coreHeat, warmth)};
    }

    const Billows& billows;
    Vec3 place;
    float time, radius, coreHeat, skinHeat, erosion, opacity;
};

Picture PaintFireball(int size, const Vec3& place, float time)
{
    const Fireball fireball(place, time);
    const Picture light =
        Picture::Paint(size, size, [&](Vec2 uv) { return fireball.LightThrough(uv * 2.0f - 1.0f); });
    const Picture halo = light.Blurred(0.05f * float(size));
    const float cover = 0.9f * SmoothStep(1.1f, 0.35f, time);
    const float fade = SmoothStep(1.02f, 0.75f, time);
    return Picture::Paint(size, size, [&](Vec2 uv) {
        const Vec3 sum = Vec3(light.Sample(uv)) + Vec3(halo.Sample(uv)) * Vec3(0.26f, 0.13f, 0.07f);
        const float border = SmoothStep(0.97f, 0.82f, Length(uv * 2.0f - 1.0f));
        return Vec4(1.0f - glm::exp(-sum), light.Sample(uv).a * cover) * fade * border;
    });
}

Picture PaintPuffs(const Vec3& hue, float /*time*/)
{
    constexpr int kSize = 64;
    return Picture::Paint(kSize, kSize * kPuffKinds, [&](Vec2 uv) {
        const float row = uv.y * kPuffKinds;
        const Vec2 p = Vec2(uv.x, glm::fract(row)) * 2.0f - 1.0f;
        const float lumps = SharedBillows()(Vec3(p * 0.36f, 0.23f * std::floor(row)));
        const float wisps = Fractal(Vec3(p * 3.5f, 7.0f * std::floor(row)), 3, 5);
        const float body = SmoothStep(0.95f, 0.0f, Length(p) - 0.2f * lumps - 0.15f * wisps);
        return Vec4(hue * body * (0.78f + 0.25f * lumps + 0.35f * wisps) * Vignette(Length(p)), 1.0f);
    });
}

} // namespace

const Motif kFireball{"fireball",
                      [](const Vec3&, float time) {
                          return PaintFireball(192, {0.31f, 0.12f, 0.7f}, time);
                      },
                      8, 8};
const Motif kSmallFireball{"small_fireball",
                           [](const Vec3&, float time) {
                               return PaintFireball(128, {0.8f, 0.55f, 0.2f}, time);
                           },
                           8, 4};
const Motif kPuffs{"puffs", PaintPuffs};

} // namespace bake::effects
