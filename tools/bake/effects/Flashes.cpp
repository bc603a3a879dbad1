/*
 * Paints the round lights for sprites, each from a point, a hue and, where it moves, a time from 0
 * to 1. A painter adds up an energy from terms that mostly fade with distance, and PaintRound
 * colours it and darkens the border; the scar does both itself, since it also needs alpha. The
 * motifs at the end pair the painters with names and grids of cells, and are all that other files
 * can reach.
 */
#include "tools/bake/effects/Brush.h"
#include "tools/bake/effects/Motifs.h"

namespace bake::effects {

namespace {

float Cube(float value)
{
    // Leaves 0, 1 and the sign alone but takes 0.5 down to 0.125, which thins soft noise into
    // sharp rays and threads.
    return value * value * value;
}

// Rises fast from 0 and settles at 1.
float EaseOut(float time)
{
    return 1.0f - Cube(1.0f - time);
}

Vec2 Turned(const Vec2& p, float angle)
{
    return Vec2(Matrix::RotationZ(angle).TransformDirection(Vec3(p, 0.0f)));
}

Picture PaintGlow(const Vec3& hue, float /*time*/)
{
    // The centre has an energy of 25.2, enough for Shine to make it white; at half way out about
    // 0.4 is left, and there the hue shows.
    return PaintRound(64, hue,
                      [](Vec2, float r) { return 22.0f * Bell(r, 0.15f) + 3.2f * std::exp(-4.2f * r); });
}

// The game draws this many times as large as the fireball it belongs to, so nearly all of it is faint.
Picture PaintGlare(const Vec3& hue, float /*time*/)
{
    return PaintRound(256, hue, [](Vec2 p, float r) {
        const float rays = Cube(Rays(p, 5.0f, 0.5f, 11)) * std::exp(-7.0f * r);
        const float streak = Bell(p.y, 0.012f) * std::exp(-4.5f * r);
        return 18.0f * Bell(r, 0.05f) + 2.4f * std::exp(-13.0f * r) + 0.2f * Bell(r, 0.45f) + 1.6f * rays +
               3.0f * streak;
    });
}

Picture PaintMuzzle(const Vec3& hue, float time)
{
    return PaintRound(64, hue, [&](Vec2 p, float r) {
        const float star = Bell(p.x * p.y, 0.008f) * std::exp(-4.0f * r);
        const float rays = Cube(Rays(p, 2.5f, time, 12)) * std::exp(-4.0f * r);
        return Cube(1.0f - time) *
               (24.0f * Bell(r, 0.17f) + 2.4f * std::exp(-4.0f * r) + 7.0f * (star + rays));
    });
}

// Sparks thrown out from the centre, each a short line along its way.
float Splinters(const Vec2& p, float time)
{
    constexpr int kCount = 18;
    // Seeded anew in each call, so that all pixels and moments see the same sparks; dice kept
    // between calls would scatter them into noise.
    Dice dice(13);
    float energy = 0.0f;
    for (int i = 0; i < kCount; ++i) {
        const float angle = dice.Between(0.0f, 2.0f * kPi);
        const float reach = dice.Between(0.3f, 0.85f) * EaseOut(0.1f + 0.9f * time);
        const Vec2 way(std::cos(angle), std::sin(angle));
        energy += Bell(Dot(p, way) - reach, 0.12f - 0.08f * time) * Bell(p.x * way.y - p.y * way.x, 0.016f);
    }
    return energy;
}

Picture PaintImpact(const Vec3& hue, float time)
{
    return PaintRound(96, hue, [&](Vec2 p, float r) {
        const float left = 1.0f - time, front = 0.12f + 0.5f * EaseOut(time);
        const float core = 30.0f * Bell(r, 0.18f) + 4.0f * std::exp(-4.5f * r);
        const float plasma =
            Cube(Ridged(Vec3(p / front * 1.4f, 1.5f * time), 3, 14)) * Bell(r - 0.7f * front, 0.4f * front);
        // Half way through, these factors leave a sixteenth of the core, an eighth of the plasma
        // and a quarter of the sparks, so the sparks last longest.
        return Cube(left) * (left * core + 7.0f * plasma) + 9.0f * left * left * Splinters(p, time);
    });
}

// A ring of filaments about the centre.
float Corona(const Vec2& p, float r, float radius, float time)
{
    const float threads = Ridged(Vec3(Normalize(p) * 3.0f, 3.0f * (r - radius) + 2.0f * time), 4, 15, 0.6f);
    // Both branches are 1 at the ring itself, so they meet without a step; the light reaches far
    // inward but ends sharply outside.
    const float inside = r < radius ? std::exp(7.0f * (r - radius)) : Bell(r - radius, 0.05f);
    return 3.5f * Bell(r - radius, 0.016f) * threads * threads + 2.6f * Cube(threads) * inside;
}

Picture PaintWarpBurst(const Vec3& hue, float time)
{
    const float gathering = Saturate(time / kWarpClimax);
    const float bursting = Saturate((time - kWarpClimax) / (1.0f - kWarpClimax));
    const float strength = SmoothStep(-0.1f, 0.8f, gathering) * (1.0f - bursting) * (1.0f - bursting);
    // The ring closes from 0.76 to 0.06 by the climax, then opens to 0.82 while the strength falls
    // to nothing.
    const float radius = 0.7f * (1.0f - gathering * gathering) + 0.06f + 0.76f * EaseOut(bursting);
    const float climax = Bell(time - kWarpClimax, 0.1f);
    return PaintRound(192, hue, [&](Vec2 p, float r) {
        const float core = (5.0f + 30.0f * climax) * Bell(r, 0.04f + 0.2f * climax);
        const float rays = Cube(Rays(p, 6.0f, 2.0f * time, 16)) * std::exp(-4.5f * r);
        const float streak = Bell(p.y, 0.02f) * std::exp(-3.0f * r);
        return strength * (core + Corona(p, r, radius, time) + (2.0f + 14.0f * climax) * (rays + streak));
    });
}

Picture PaintWarpSwirl(const Vec3& hue, float time)
{
    const float strength = SmoothStep(0.0f, 0.2f, time) * SmoothStep(1.0f, 0.35f, time);
    return PaintRound(128, hue, [&](Vec2 p, float r) {
        // Turning by the logarithm of the distance winds the noise into spiral arms; the 0.08
        // keeps the angle finite at the centre.
        const Vec2 wound = Turned(p, 2.2f * std::log(r + 0.08f) + 2.5f * time);
        const float arms = Cube(Ridged(Vec3(wound * 2.2f, 0.8f * time), 3, 17));
        return strength * (4.0f * arms + 0.3f) * Bell(r, 0.3f + 0.3f * EaseOut(time));
    });
}

Picture PaintScar(const Vec3& hue, float /*time*/)
{
    return Picture::Paint(128, 128, [&](Vec2 uv) {
        const Vec2 p = uv * 2.0f - 1.0f;
        const float cracks = Cube(Ridged(Vec3(p * 3.5f, 0.5f), 4, 18));
        // Rays stays within 0..1, so distances are stretched by 0.7 to 1.4 depending on the
        // direction, which tears the outline.
        const float ragged = Length(p) * (0.7f + 0.7f * Rays(p, 2.4f, 0.5f, 19));
        const float energy = 6.0f * Bell(ragged, 0.1f) + 6.0f * cracks * Bell(ragged, 0.32f);
        return Vec4(Shine(hue, energy), 0.92f * SmoothStep(0.9f, 0.35f, ragged)) * Vignette(Length(p));
    });
}

} // namespace

const Motif kGlow{"glow", PaintGlow};
const Motif kGlare{"glare", PaintGlare};
const Motif kMuzzle{"muzzle", PaintMuzzle, 4, 2};
const Motif kImpact{"impact", PaintImpact, 4, 4};
const Motif kWarpBurst{"warp_burst", PaintWarpBurst, 6, 6};
const Motif kWarpSwirl{"warp_swirl", PaintWarpSwirl, 6, 5};
const Motif kScar{"scar", PaintScar};

} // namespace bake::effects
