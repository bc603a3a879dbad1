// A bonus is a badge that always faces the player, with sparks spinning round it. The badge's picture comes
// from the interface book, which draws the same sign on the HUD.
#include "tools/bake/Palette.h"
#include "tools/bake/ships/Models.h"

namespace bake::ships {

namespace {

constexpr float kBadgeHalfSize = 1.15f; // also the half size of what a shot must hit

// Sparks in orbit; round the harmful one they are thorns.
Shape Orbit(uint32_t color)
{
    const Finish glow{Rgb(color), Finish::Kind::Glowing};
    const float tip = color == palette::kHarms ? -1.45f : -1.1f;
    const Shape spark = Lathe(4, {{tip, 0, glow}, {-1, 0.06f, glow}, {-0.9f, 0, glow}}) +
                        Glow({-1, 0, 0}, Vec3(0.2f), glow.paint);
    return spark.Aimed(kAcross).Around(4).Aimed({0.6f, 0, 1});
}

void PutBonus(const Oven& oven, const std::string& name, uint32_t color)
{
    Description description = PutMesh(oven, name, Orbit(color), {.part = "orbit", .tile = 1.0f, .boxes = 1});
    description.Sprite(
        kBadgeHalfSize, {}, false,
        {.textures = {name + "_badge.tga"}, .effect = "pickup.fx", .translucent = true, .collidable = true});
    PutDescription(oven, name, description);
}

} // namespace

void AddBonuses(Oven& oven)
{
    for (const palette::Bonus& bonus : palette::kBonuses) {
        const std::string name = "bonus_" + std::string(bonus.name);
        oven.AddBatch(name, [&oven, &bonus, name] { PutBonus(oven, name, bonus.color); });
    }
}

} // namespace bake::ships
