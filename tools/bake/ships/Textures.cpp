// The pictures that all hulls and shields share. Each repeats without a seam.
#include "tools/bake/kit/Noise.h"
#include "tools/bake/ships/Models.h"

#include <algorithm>

namespace bake::ships {

namespace {

constexpr int kPlatingSize = 512;

float Tiling(const Vec2& uv, const glm::ivec2& period, int octaves, uint32_t seed)
{
    return Fractal(Vec3(uv * Vec2(period), 0.37f), octaves, seed, 0.55f, {period, 0});
}

// One of the rectangles that the plating is divided into, in pixels.
struct Panel {
    Vec2 low, size;
    uint32_t seed;
};

Panel PanelAt(const Vec2& pixel)
{
    Panel panel{Vec2(0.0f), Vec2(kPlatingSize), 11};
    for (int depth = 0; depth < 7; ++depth) {
        Dice dice(panel.seed);
        if (depth > 3 && dice.Chance(0.3f))
            break;
        const int axis = panel.size.x > panel.size.y * 1.5f ? 0 : 1;
        const float cut = std::round(panel.size[axis] * dice.Between(0.33f, 0.67f));
        const bool beyond = pixel[axis] >= panel.low[axis] + cut;
        panel.low[axis] += beyond ? cut : 0.0f;
        panel.size[axis] = beyond ? panel.size[axis] - cut : cut;
        panel.seed = Hash(panel.seed * 2 + beyond);
    }
    return panel;
}

// Brightness of a panel at `inset` pixels from its nearest edges: seams, and then louvres, a hatch or rivets.
float PanelShade(const Panel& panel, const Vec2& inset)
{
    Dice dice(panel.seed + 1);
    const float edge = std::min(inset.x, inset.y), style = dice.Unit();
    float shade = dice.Between(0.62f, 0.9f);
    shade *=
        glm::mix(0.32f, 1.0f, SmoothStep(0.4f, 2.0f, edge)) * glm::mix(0.88f, 1.0f, SmoothStep(2, 12, edge));
    shade += 0.12f * SmoothStep(1.2f, 0.0f, std::abs(edge - 2.5f));
    if (style < 0.2f && edge > 8.0f && std::min(panel.size.x, panel.size.y) < 40.0f)
        return shade * (0.6f + 0.3f * std::sin(inset.x * 1.05f));
    if (style < 0.3f)
        return shade * glm::mix(0.6f, 1.0f, SmoothStep(0.3f, 1.3f, std::abs(edge - 9.5f)));
    const Vec2 fromRivet(std::fmod(inset.x, 12.0f) - 6.0f, inset.y - 6.0f);
    return style < 0.65f ? shade * glm::mix(0.55f, 1.0f, SmoothStep(0.8f, 1.8f, Length(fromRivet))) : shade;
}

// Runs of lit windows on some decks, with a few dark among them.
float WindowLight(const Vec2& pixel)
{
    const Vec2 grid = pixel / Vec2(12.8f, 25.6f), within = glm::abs(glm::fract(grid) - 0.5f);
    const glm::ivec2 cell(grid);
    Dice run(cell.y * 97 + (cell.x + cell.y * 3) / 7), pane(cell.y * 977 + cell.x);
    const bool lit = within.x < 0.3f && within.y < 0.17f && run.Chance(0.62f) && pane.Chance(0.8f);
    return lit ? pane.Between(0.55f, 1.0f) : 0.0f;
}

// Red is the brightness of the paint, green a cloudy pattern of wear, blue the windows.
Vec4 Plating(const Vec2& uv)
{
    const Vec2 pixel = uv * float(kPlatingSize);
    const Panel panel = PanelAt(pixel);
    const Vec2 inset = glm::min(pixel - panel.low, panel.low + panel.size - pixel);
    const float wear = Tiling(uv, {6, 6}, 5, 3), streaks = Tiling(uv, {4, 48}, 3, 4);
    return {PanelShade(panel, inset) * (1.0f + 0.2f * wear + 0.14f * streaks), 0.5f + wear * 0.8f,
            WindowLight(pixel), 1.0f};
}

// Red is a honeycomb, green the clouds of energy that drift over it.
Vec4 ShieldCells(const Vec2& uv)
{
    const Vec2 pitch(1.0f, std::sqrt(3.0f)), p = uv * Vec2(7, 4) * pitch;
    const Vec2 a = glm::abs(glm::mod(p, pitch) - pitch * 0.5f), b = pitch * 0.5f - a;
    const Vec2 fromCentre = Dot(a, a) < Dot(b, b) ? a : b;
    const float outward = 2.0f * std::max(fromCentre.x, Dot(fromCentre, pitch * 0.5f));
    return {SmoothStep(0.84f, 0.98f, outward) * 0.75f + 0.25f * outward * outward * outward,
            Saturate(0.5f + 1.2f * Tiling(uv, {2, 2}, 3, 8)), 0.0f, 1.0f};
}

Vec4 Crackle(const Vec2& uv)
{
    const float arc = std::exp(-20.0f * std::abs(Tiling(uv, {3, 3}, 4, 21)));
    return {Ramp{{{0.1f, Rgb(0x140200)}, {0.55f, Rgb(0xD82804)}, {1.0f, Rgb(0xFFD070)}}}(arc), 1.0f};
}

// A white-hot point in a falling-off glow; red is the glow and green the core, so that effects can tint it.
Vec4 Spot(const Vec2& uv)
{
    const float radius = Length(uv - 0.5f) * 2.0f, fade = SmoothStep(1.0f, 0.55f, radius);
    return {std::exp(-radius * radius * 5.0f) * fade, std::exp(-radius * radius * 38.0f), 0.0f, 1.0f};
}

} // namespace

void AddHullTextures(Oven& oven)
{
    oven.Add("Textures/hull_plating.tga",
             [] { return Picture::Paint(kPlatingSize, kPlatingSize, Plating).Tga(); });
    oven.Add("Textures/hull_glow.tga", [] { return Picture::Paint(64, 64, Spot).Tga(); });
    oven.Add("Textures/shell_cells.tga", [] { return Picture::Paint(256, 256, ShieldCells).Tga(); });
    oven.Add("Textures/shell_crackle.tga", [] { return Picture::Paint(256, 256, Crackle).Tga(); });
}

} // namespace bake::ships
