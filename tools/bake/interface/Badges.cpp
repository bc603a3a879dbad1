/*
 * Draws a bonus as a badge, for the HUD and for textures alike. DrawBadge finds the colour in
 * palette::kBonuses and the symbol in kSymbols, both by name, then lays glass, rim, glow and sign
 * over each other. PaintBadge puts a halo beneath that, and AddBadgeRecipes orders such a texture
 * for each bonus.
 */
#include "tools/bake/interface/Badges.h"

#include "tools/bake/Palette.h"
#include "tools/bake/interface/Symbols.h"
#include "tools/bake/interface/Theme.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace bake {

namespace {

constexpr float kRing = 19; // in the units of the symbols

const std::map<std::string_view, Shape (*)()> kSymbols{
    {"lifeup", symbol::Cross},       {"repair", symbol::Spanner},     {"lifedown", symbol::Skull},
    {"timedown", symbol::Hourglass}, {"timeup", symbol::FastForward}, {"forceup", symbol::ShieldCharge},
    {"field", symbol::LaserField},   {"field2", symbol::RocketField}, {"field3", symbol::TotalField},
    {"laser1", symbol::Bolts},       {"laser2", symbol::Beam},        {"rate", symbol::RapidFire},
    {"rocket1", symbol::Rocket},     {"rocket2", symbol::Swarm},      {"targeting", symbol::Reticle},
};

// What harms has teeth.
Shape Outline(uint32_t color, float radius)
{
    if (color != palette::kHarms)
        return Shape::Disc({}, radius);
    constexpr int kCorners = 20;
    Path corners;
    // Corners reach out and in by turns, which makes ten teeth. The count must be even for the
    // last corner to differ from the first.
    for (int i = 0; i < kCorners; ++i)
        corners.push_back(Bearing(360.0f * float(i) / kCorners) * radius * (i % 2 == 0 ? 1.17f : 0.88f));
    return Shape::Polygon(corners);
}

Picture PaintBadge(const palette::Bonus& bonus)
{
    // Teeth reach 1.17 * 87 = 102 and the halo 25 more, which just fits the half side of 128.
    constexpr float kSide = 256, kRadius = 87, kHalo = 25;
    Canvas canvas(Rect::Around({}, kSide, kSide), 1.0f);
    canvas.Glow(Outline(bonus.color, kRadius), Light(Rgb(bonus.color), 0.6f), kHalo);
    DrawBadge(canvas, bonus.name, kRadius);
    return canvas.Result();
}

} // namespace

void DrawBadge(Canvas& canvas, std::string_view bonus, float radius)
{
    // The bonus must be listed in both kBonuses and kSymbols; `at` throws for one without a
    // symbol.
    const uint32_t hex = std::ranges::find(palette::kBonuses, bonus, &palette::Bonus::name)->color;
    const Vec3 color = Rgb(hex);
    const Shape outline = Outline(hex, radius), sign = kSymbols.at(bonus)().Scaled(radius / kRing);
    const Vec3 highlight = glm::mix(color, kBright, hex == palette::kHarms ? 0.25f : 0.7f);

    canvas.Fill(outline, Ink(kGlass, 0.8f));
    canvas.Fill(outline.Rim(radius * 0.09f), Ink(color));
    canvas.Glow(sign, Light(color, 0.3f), radius * 0.2f);
    canvas.Fill(sign, Gradient({0, -radius * 0.7f}, Ink(highlight), {0, radius * 0.7f}, Ink(color)));
}

void AddBadgeRecipes(Oven& oven)
{
    for (const palette::Bonus& bonus : palette::kBonuses)
        oven.Add(fmt::format("Textures/bonus_{}_badge.tga", bonus.name),
                 [&bonus] { return PaintBadge(bonus).Tga(); });
}

} // namespace bake
