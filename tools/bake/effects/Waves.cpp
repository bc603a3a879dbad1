/*
 * Paints still pictures for rings of light, and a honeycomb. The wave painters give PaintWave a
 * formula for the energy at a point, made of fronts or crests that Turbulence bends or breaks up;
 * PaintWave darkens the borders and turns energy into colour. PaintHoneycomb does without it, as
 * its picture repeats both ways and can have no dark border.
 */
#include "tools/bake/effects/Brush.h"
#include "tools/bake/effects/Motifs.h"

namespace bake::effects {

namespace {

// A strip that is black along its top and bottom, to be bent into a ring.
template <typename Energy>
Picture PaintWave(int width, int height, const Vec3& hue, Energy energyAt)
{
    return Picture::Paint(width, height, [&](Vec2 uv) {
        // Full from 0.3 to 0.9 of the height, and nothing before 0.02 or after 0.98.
        const float border = SmoothStep(0.02f, 0.3f, uv.y) * SmoothStep(0.98f, 0.9f, uv.y);
        return Vec4(Shine(hue, energyAt(uv) * border), 1.0f);
    });
}

// Noise with so many features across the picture and down it, repeating along u.
float Turbulence(const Vec2& uv, int across, float down, uint32_t seed)
{
    // The noise repeats after `across` units, just what u covers from 0 to 1, so the ends join.
    // That is why `across` is whole while `down` need not be.
    return Fractal({uv.x * float(across), uv.y * down, 0.5f}, 4, seed, 0.6f, {across, 0, 0});
}

// Steep ahead of a front, trailing off behind it.
float Wake(float ahead, float length)
{
    return ahead > 0.0f ? Bell(ahead, 0.04f) : std::exp(ahead / length);
}

Picture PaintFireWave(const Vec3& hue, float /*time*/)
{
    return PaintWave(256, 128, hue, [](Vec2 uv) {
        // Noise shifts the front: where it is 0.5, `ahead` is zero at 0.82 - 0.07 = 0.75.
        const float ahead = uv.y - 0.82f + 0.14f * Turbulence(uv, 8, 4.0f, 31);
        const float flames = std::exp(3.2f * Turbulence(uv, 14, 3.5f, 32));
        return flames * (3.0f * Wake(ahead, 0.07f) + 0.9f * Wake(ahead, 0.22f));
    });
}

Picture PaintShockWave(const Vec3& hue, float /*time*/)
{
    return PaintWave(512, 128, hue, [](Vec2 uv) {
        const float ahead = uv.y - 0.85f + 0.03f * Turbulence(uv, 6, 2.0f, 33);
        const float streaks =
            std::exp(2.6f * Turbulence(uv, 26, 2.0f, 34) + 1.5f * Turbulence(uv, 7, 3.0f, 35));
        return 9.0f * Wake(ahead, 0.03f) + 1.6f * streaks * Wake(ahead, 0.22f);
    });
}

Picture PaintCloudWave(const Vec3& hue, float /*time*/)
{
    return PaintWave(256, 64, hue, [](Vec2 uv) {
        const float lumps = Turbulence(uv, 8, 4.0f, 36);
        return 1.1f * std::exp(2.8f * lumps) * Bell(uv.y - 0.62f + 0.25f * lumps, 0.2f);
    });
}

Picture PaintRipple(const Vec3& hue, float /*time*/)
{
    return PaintWave(128, 128, hue, [](Vec2 uv) {
        const float crests = 3.5f * Bell(uv.y - 0.84f, 0.03f) + 1.8f * Bell(uv.y - 0.62f, 0.035f) +
                             0.9f * Bell(uv.y - 0.38f, 0.045f);
        return (crests + 0.35f * uv.y) * std::exp(1.5f * Turbulence(uv, 5, 3.0f, 37));
    });
}

// Seven cells by eight rows of them come out very nearly square.
Picture PaintHoneycomb(const Vec3& hue, float /*time*/)
{
    constexpr int kColumns = 7, kRows = 8;
    constexpr float kRowHeight = 0.8660254f;
    return Picture::Paint(256, 256, [&](Vec2 uv) {
        const Vec2 p = uv * Vec2(kColumns, kRows);
        float toCentre = 1.0f; // 0.5 on a cell's wall
        float charge = 0.0f;
        // A point belongs to a cell of the row before or after it, so both are tried and the
        // nearer centre wins.
        for (const int row : {int(p.y), int(p.y) + 1}) {
            const float x = p.x + 0.5f * float(row % 2), column = std::round(x);
            const Vec2 offset = glm::abs(Vec2(x - column, (p.y - float(row)) * kRowHeight));
            // Distance as a hexagon measures it: the neighbour half a cell aside and one row down
            // is 0.25 + 0.75 = 1 away, so the wall between is at 0.5.
            const float distance = glm::max(offset.x, 0.5f * offset.x + kRowHeight * offset.y);
            if (distance < toCentre) {
                toCentre = distance;
                // Both indices wrap, so a cell cut by the picture's edge has one charge on either
                // side: row 8, column 7 counts as row 0, column 0. kRows must stay even, or the
                // shifted rows would not meet.
                charge = Dice(row % kRows * kColumns + int(column) % kColumns).Unit();
            }
        }
        const float wall = 1.5f * Bell(0.5f - toCentre, 0.028f);
        const float fill = (0.25f + charge * charge) * (0.2f + std::exp(9.0f * (toCentre - 0.5f)));
        return Vec4(Shine(hue, wall + 0.7f * fill), 1.0f);
    });
}

} // namespace

const Motif kFireWave{"fire_wave", PaintFireWave};
const Motif kShockWave{"shock_wave", PaintShockWave};
const Motif kCloudWave{"cloud_wave", PaintCloudWave};
const Motif kRipple{"ripple", PaintRipple};
const Motif kHoneycomb{"honeycomb", PaintHoneycomb};

} // namespace bake::effects
