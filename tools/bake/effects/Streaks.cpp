#include "tools/bake/effects/Brush.h"
#include "tools/bake/effects/Motifs.h"

namespace bake::effects {

namespace {

// A drop: 0 at the tail, widest near the head, 0 again just before `along` reaches 1.
float Drop(float along)
{
    return SmoothStep(0.02f, 0.8f, along) * SmoothStep(0.99f, 0.8f, along);
}

float DropEnergy(float across, float along)
{
    const float drop = Drop(along);
    return drop *
           (24.0f * drop * Bell(across, 0.08f + 0.16f * drop) + 3.0f * Bell(across, 0.25f + 0.35f * drop));
}

Picture PaintBolt(const Vec3& hue, float /*time*/)
{
    return PaintLong(32, 128, hue, DropEnergy);
}

Picture PaintSpark(const Vec3& hue, float /*time*/)
{
    return PaintLong(16, 64, hue,
                     [](float across, float down) { return 2.5f * Drop(1.0f - down) * Bell(across, 0.5f); });
}

// A ribbon's oldest point lies at about v = 0.1, so the picture is black by then.
Picture PaintTrail(const Vec3& hue, float /*time*/)
{
    return PaintLong(64, 256, hue, [](float across, float along) {
        const float age = 1.0f - along;
        const float strands = 1.0f + 1.3f * age * Fractal({across * 5.0f, along * 4.0f, 0.5f}, 3, 21);
        const float core = 5.0f * std::exp(-7.0f * age) * Bell(across, 0.09f + 0.1f * age);
        const float veil = 0.75f * along * strands * Bell(across, 0.24f + 0.4f * age);
        return (1.6f * core + veil) * SmoothStep(0.1f, 0.7f, along) * SmoothStep(0.0f, 0.025f, age - 0.002f);
    });
}

// It fades in over its first rows, or the cockpit would look at a square-cut end.
Picture PaintBeam(const Vec3& hue, float /*time*/)
{
    return PaintLong(32, 256, hue, [](float across, float along) {
        const float pulse = 1.0f + 0.5f * Noise({across * 2.0f, along * 40.0f, 0.5f}, 22);
        return (22.0f * Bell(across, 0.17f) + 3.0f * pulse * Bell(across, 0.48f)) *
               SmoothStep(0.002f, 0.012f, along) * SmoothStep(1.0f, 0.9f, along);
    });
}

// A jet with a string of shock diamonds down its middle.
Picture PaintPlume(const Vec3& hue, float /*time*/)
{
    return PaintLong(64, 128, hue, [](float across, float along) {
        const float left = 1.0f - along;
        const float width = (0.42f + 0.2f * SmoothStep(0.0f, 0.2f, along)) * std::sqrt(left);
        const float tongues = 1.0f + 1.6f * along * Fractal({across * 6.0f, along * 3.0f, 0.5f}, 3, 23);
        const float diamonds = 0.65f + 0.35f * std::cos(along * 36.0f - 3.0f);
        const float core =
            14.0f * std::exp(-4.5f * along) * diamonds * Bell(across, 0.55f * width * diamonds);
        return (core + 2.0f * left * tongues * Bell(across, width)) * left * SmoothStep(0.004f, 0.05f, along);
    });
}

// A main stroke and two fainter ones that stray from it, all pinned to the middle at both ends.
template <uint32_t kSeed>
Picture PaintArc(const Vec3& hue, float /*time*/)
{
    return PaintLong(64, 256, hue, [](float across, float along) {
        const float slack = std::sqrt(std::sin(kPi * along));
        const auto stray = [&](uint32_t stroke) {
            return slack * Fractal({along * 3.5f, 0.4f, 0.7f}, 5, kSeed * 10 + stroke, 0.62f);
        };
        const float path = 1.1f * stray(0);
        float energy = 20.0f * Bell(across - path, 0.035f) + 2.2f * std::exp(-7.0f * std::abs(across - path));
        for (const uint32_t stroke : {1, 2})
            energy += 4.0f * Bell(across - 0.5f * path - 1.2f * stray(stroke), 0.028f);
        return energy * SmoothStep(0.0f, 0.4f, slack - 0.08f);
    });
}

} // namespace

const Motif kBolt{"bolt", PaintBolt};
const Motif kTrail{"trail", PaintTrail};
const Motif kSpark{"spark", PaintSpark};
const Motif kBeam{"beam", PaintBeam};
const Motif kPlume{"plume", PaintPlume};
const Motif kArcs[3]{{"arc1", PaintArc<1>}, {"arc2", PaintArc<2>}, {"arc3", PaintArc<3>}};

} // namespace bake::effects
