// A bonus is a badge that always faces the player, with sparks spinning round it. Its colour tells the family
// (green mends, blue shields, gold arms, violet bends time, red harms) and its symbol the rest.
#include "tools/bake/ships/Models.h"

#include <algorithm>

namespace bake::ships {

namespace {

// Symbols are signed distances, negative inside, over about -0.5..0.5 with y up.
using Symbol = float (*)(Vec2 p);

float Disc(Vec2 p, Vec2 centre, float radius)
{
    return Length(p - centre) - radius;
}

float Circle(Vec2 p, float radius, float halfWidth)
{
    return std::abs(Length(p) - radius) - halfWidth;
}

float Stroke(Vec2 p, Vec2 from, Vec2 to, float halfWidth)
{
    return Disc(p, glm::mix(from, to, Saturate(Dot(p - from, to - from) / Dot(to - from, to - from))),
                halfWidth);
}

float Slab(Vec2 p, Vec2 centre, Vec2 half)
{
    const Vec2 out = glm::abs(p - centre) - half;
    return std::max(out.x, out.y);
}

// Convex, with its corners given anticlockwise.
float Polygon(Vec2 p, std::initializer_list<Vec2> corners)
{
    float distance = -1.0f;
    Vec2 from = *std::rbegin(corners);
    for (const Vec2& to : corners) {
        distance = std::max(distance, Dot(p - from, Normalize(Vec2(to.y - from.y, from.x - to.x))));
        from = to;
    }
    return distance;
}

float Without(float shape, float hole)
{
    return std::max(shape, -hole);
}

Vec2 Folded(Vec2 p)
{
    return {std::abs(p.x), p.y};
}

// Makes what is drawn upright point to the upper right.
Vec2 Tilted(Vec2 p)
{
    return Vec2(p.x - p.y, p.x + p.y) * std::sqrt(0.5f);
}

float Plus(Vec2 p)
{
    return std::min(Slab(p, {}, {0.4f, 0.13f}), Slab(p, {}, {0.13f, 0.4f}));
}

float Skull(Vec2 p)
{
    p = Folded(p);
    const float bone = std::min(Disc(p, {0, 0.1f}, 0.35f), Slab(p, {0, -0.25f}, {0.2f, 0.16f}));
    return Without(bone, std::min({Disc(p, {0.15f, 0.06f}, 0.105f),
                                   Polygon(p, {{-0.06f, -0.19f}, {0.06f, -0.19f}, {0, -0.06f}}),
                                   Slab(p, {0.07f, -0.37f}, {0.02f, 0.09f})}));
}

float Spanner(Vec2 p)
{
    p = Tilted(p);
    return Without(std::min(Disc(p, {0, 0.26f}, 0.23f), Stroke(p, {0, -0.4f}, {0, 0.2f}, 0.09f)),
                   Slab(p, {0, 0.42f}, {0.09f, 0.2f}));
}

float Hourglass(Vec2 p)
{
    p = glm::abs(p);
    return std::min(Polygon(p, {{0, -0.05f}, {0.25f, 0.29f}, {-0.25f, 0.29f}}),
                    Slab(p, {0, 0.38f}, {0.3f, 0.045f}));
}

float FastForward(Vec2 p)
{
    const auto arrow = [&](float x) { return Polygon(p, {{x, -0.32f}, {x + 0.42f, 0}, {x, 0.32f}}); };
    return std::min(arrow(-0.36f), arrow(0.05f));
}

float Bolt(Vec2 p)
{
    const auto half = [](Vec2 q) { return Polygon(q, {{-0.29f, -0.08f}, {0.04f, -0.08f}, {0.15f, 0.5f}}); };
    return std::min(half(p), half(-p));
}

float Missile(Vec2 p)
{
    p = Folded(p);
    return std::min(
        {Polygon(p, {{-0.12f, -0.28f}, {0.12f, -0.28f}, {0.12f, 0.24f}, {0, 0.5f}, {-0.12f, 0.24f}}),
         Polygon(p, {{0.08f, -0.26f}, {0.28f, -0.42f}, {0.26f, -0.2f}, {0.08f, 0}}),
         Stroke(p, {0, -0.38f}, {0, -0.46f}, 0.05f)});
}

float Rocket(Vec2 p)
{
    return Missile(Tilted(p));
}

float Swarm(Vec2 p)
{
    return std::min(Missile((p - Vec2(0, 0.18f)) / 0.62f),
                    Missile((Folded(p) - Vec2(0.28f, -0.12f)) / 0.56f)) *
           0.6f;
}

float Bolts(Vec2 p)
{
    p = Folded(Tilted(p));
    return std::min(Stroke(p, {0.17f, 0.1f}, {0.17f, 0.36f}, 0.085f),
                    Stroke(p, {0.17f, -0.36f}, {0.17f, -0.16f}, 0.07f));
}

float Beam(Vec2 p)
{
    p = Tilted(p) - Vec2(0, 0.2f);
    const Vec2 q = glm::abs(p), r = glm::abs(Tilted(p));
    return std::min({Stroke(p, {0, -0.65f}, {}, 0.06f), Disc(p, {}, 0.14f), Stroke(q, {}, {0.3f, 0}, 0.03f),
                     Stroke(q, {}, {0, 0.28f}, 0.03f), Stroke(r, {}, {0.24f, 0}, 0.025f),
                     Stroke(r, {}, {0, 0.24f}, 0.025f)});
}

float Chevrons(Vec2 p)
{
    const auto chevron = [&](float y) { return Stroke(Folded(p), {0, y}, {0.28f, y - 0.2f}, 0.06f); };
    return std::min({chevron(0.36f), chevron(0.12f), chevron(-0.12f)});
}

float Crosshairs(Vec2 p)
{
    const Vec2 q = glm::abs(p);
    return std::min({Circle(p, 0.31f, 0.045f), Disc(p, {}, 0.08f), Slab(q, {0.34f, 0}, {0.15f, 0.04f}),
                     Slab(q, {0, 0.34f}, {0.04f, 0.15f})});
}

float Shield(Vec2 p)
{
    return Polygon(p, {{0, -0.5f},
                       {0.27f, -0.28f},
                       {0.38f, 0},
                       {0.38f, 0.32f},
                       {0, 0.45f},
                       {-0.38f, 0.32f},
                       {-0.38f, 0},
                       {-0.27f, -0.28f}});
}

float BoltShield(Vec2 p)
{
    return Without(Shield(p), Bolt(p / 0.7f) * 0.7f);
}

float RocketShield(Vec2 p)
{
    return Without(Shield(p), Missile((p - Vec2(0, 0.03f)) / 0.66f) * 0.66f);
}

float FullShield(Vec2 p)
{
    return Without(Shield(p), std::abs(Shield(p) + 0.11f) - 0.03f);
}

float Battery(Vec2 p)
{
    const float cell = std::min(Slab(p, {0, -0.04f}, {0.25f, 0.37f}), Slab(p, {0, 0.37f}, {0.1f, 0.07f}));
    return Without(cell, Shield((p + Vec2(0, 0.03f)) / 0.46f) * 0.46f);
}

constexpr uint32_t kMends = 0x38F060, kShields = 0x38A8FF, kArms = 0xFFC030, kTime = 0xB878FF,
                   kHarms = 0xFF2018;

struct Bonus {
    const char* name;
    Symbol symbol;
    uint32_t color;
};

constexpr Bonus kBonuses[]{
    {"bonus_lifeup", Plus, kMends},
    {"bonus_repair", Spanner, kMends},
    {"bonus_lifedown", Skull, kHarms},
    {"bonus_timedown", Hourglass, kTime},
    {"bonus_timeup", FastForward, kTime},
    {"bonus_field", BoltShield, kShields},
    {"bonus_field2", RocketShield, kShields},
    {"bonus_field3", FullShield, kShields},
    {"bonus_forceup", Battery, kShields},
    {"bonus_laser1", Bolts, kArms},
    {"bonus_laser2", Beam, kArms},
    {"bonus_rocket1", Rocket, kArms},
    {"bonus_rocket2", Swarm, kArms},
    {"bonus_rate", Chevrons, kArms},
    {"bonus_targeting", Crosshairs, kArms},
};

constexpr float kBadgeHalfSize = 1.15f; // also the half size of what a shot must hit
constexpr float kRim = 0.68f;           // of that

// Light, and in alpha the dark glass that keeps it readable in front of a bright planet.
Vec4 Badge(const Bonus& bonus, const Vec2& uv)
{
    const Vec2 p = Vec2(uv.x - 0.5f, 0.5f - uv.y) * 2.0f;
    const float teeth =
        bonus.color == kHarms ? std::abs(std::sin(std::atan2(p.y, p.x) * 5.0f)) * 0.17f - 0.13f : 0.0f;
    const float rim = Length(p) - kRim + teeth, symbol = bonus.symbol(p / 1.05f);
    const float glass = SmoothStep(0.01f, -0.01f, rim), ink = SmoothStep(0.01f, -0.01f, symbol);

    const Vec3 color = Rgb(bonus.color);
    const float haze = 0.3f * std::exp(-std::max(symbol, 0.0f) * 16.0f) +
                       0.55f * std::exp(-std::abs(rim) * (rim > 0 ? 9.0f : 18.0f));
    const Vec3 light =
        color * (haze + 0.05f * glass) + (color + 0.2f) * SmoothStep(0.035f, 0.015f, std::abs(rim));
    const Vec3 face = glm::mix(color, Vec3(1.0f), bonus.color == kHarms ? 0.2f : 0.45f + 0.5f * p.y);
    return {glm::mix(light, face, ink) * SmoothStep(1.0f, 0.82f, Length(p)), std::max(glass * 0.8f, ink)};
}

// Sparks in orbit; round the harmful one they are thorns.
Shape Orbit(const Bonus& bonus)
{
    const Finish glow{Rgb(bonus.color), Finish::Kind::Glowing};
    const float tip = bonus.color == kHarms ? -1.45f : -1.1f;
    const Shape spark = Lathe(4, {{tip, 0, glow}, {-1, 0.06f, glow}, {-0.9f, 0, glow}}) +
                        Glow({-1, 0, 0}, Vec3(0.2f), glow.paint);
    return spark.Aimed(kAcross).Around(4).Aimed({0.6f, 0, 1});
}

void PutBonus(const Oven& oven, const Bonus& bonus)
{
    const std::string badge = std::string(bonus.name) + "_badge.tga";
    oven.Put("Textures/" + badge, Picture::Paint(256, 256, [&](Vec2 uv) { return Badge(bonus, uv); }).Tga());
    Description description =
        PutMesh(oven, bonus.name, Orbit(bonus), {.part = "orbit", .tile = 1.0f, .boxes = 1});
    description.Sprite(
        kBadgeHalfSize, {}, false,
        {.textures = {badge}, .effect = "bonus_badge.fx", .translucent = true, .collidable = true});
    PutDescription(oven, bonus.name, description);
}

} // namespace

void AddBonuses(Oven& oven)
{
    for (const Bonus& bonus : kBonuses)
        oven.AddBatch(bonus.name, [&] { PutBonus(oven, bonus); });
}

} // namespace bake::ships
