// Craft without pilots. They spin about the way they travel, which for the game is +z; they are drawn along
// -x like everything else and turned at the end.
#include "tools/bake/ships/Models.h"

namespace bake::ships {

namespace {

constexpr Vec3 kMuzzle{-2.22f, 1.63f, 0};

Shape Core(const Livery& l, float radius)
{
    const Shape casing = Lathe(8, {{-0.85f, 0.5f, l.hull},
                                   {-0.5f, 0.9f, l.trim},
                                   {-0.08f, 1, l.glow},
                                   {0.08f, 1, l.hull},
                                   {0.6f, 0.85f, kMachinery},
                                   {1, 0.45f, kSteel},
                                   {1.3f, 0.55f, l.glow},
                                   {1.2f, 0.3f, l.glow}});
    return (casing.Plated(1.0f) + l.Eye({-0.88f, 0, 0}, 0.36f) +
            Glow({1.8f, 0, 0}, {1.3f, 0.6f, 0.6f}, l.glow.paint))
        .Scaled(Vec3(radius));
}

// A mine with spikes.
Shape RamDrone()
{
    constexpr Livery l(0x625E5A, 0xA07C1C, palette::kCrimson);
    const Shape spike = Lathe(
        5, {{-2.15f, 0, l.glow}, {-1.6f, 0.11f, kSteel}, {-1.2f, 0.18f, l.trim}, {-0.85f, 0.32f, l.trim}});
    return Core(l, 1.1f) + spike.Aimed({-0.55f, 1, 0}).Around(5) +
           spike.Aimed({0.45f, 1, 0}).Rolled(36).Around(5);
}

// Three cannon on swept arms.
Shape BoltDrone()
{
    constexpr Livery l(0x76726C, 0x8C421A, palette::kAmber);
    const Shape arm = Wing(
        {{{-0.4f, 0.6f, 0}, 1.3f, 0.42f}, {{-0.9f, 1.63f, 0}, 1.1f, 0.3f}, {{0.2f, 2.25f, 0}, 0.5f, 0.08f}},
        l.hull, l.glow);
    return Core(l, 0.9f) + (arm + l.Cannon(kMuzzle, 0.23f, 2.6f)).Around(3);
}

// Three projectors on a wheel.
Shape BeamDrone()
{
    constexpr Livery l(0x70727E, 0x7C1A2C, palette::kCrimson);
    const Shape spoke =
        Wing({{{-0.3f, 0.5f, 0}, 0.9f, 0.26f}, {{-0.4f, 1.6f, 0}, 0.6f, 0.2f}}, kMachinery, l.trim);
    return Core(l, 0.8f) + Hoop(1.63f, 0.15f, 0.3f, 12, l.hull) +
           l.LightRing(1.62f, 0.09f, 12).At({-0.305f, 0, 0}) +
           (spoke + l.Projector(kMuzzle, 0.22f, 2.7f)).Around(3);
}

// A gun platform behind five armoured blades.
Shape GunPlatform()
{
    constexpr Livery l(0x7A7A74, 0x88321A, palette::kEmber);
    const Shape blade =
        Loft(kDecked, {{-1.3f, 0.015f, 0.015f, 0.4f}, {-0.72f, 0.22f, 0.08f, 0.04f}, {-0.35f, 0.12f, 0.09f}},
             l.hull)
            .Banded(kAlong, -1.4f, -0.9f, l.trim)
            .Banded(kAlong, -0.9f, -0.86f, l.glow)
            .Transformed(Matrix::RotationY(kPi / 2))
            .Scaled({-1, 1, 1})
            .At({0.2f, 0, 0});
    return Core(l, 0.4f) + blade.Around(5) + Hoop(0.6f, 0.05f, 0.09f, 12, kMachinery).At({0.2f, 0, 0}) +
           l.Cannon({-0.4f, -0.19f, -0.47f}, 0.075f, 0.9f).Around(3);
}

struct Drone {
    const char* name;
    Shape (*shape)();
    float scale; // at which the game shows it
    int boxes = 1;
};

constexpr Drone kDrones[]{
    {"fighter9", RamDrone, 1.0f},
    {"fighter11", BoltDrone, 1.0f},
    {"fighter12", BeamDrone, 1.0f},
    // It stands still, and a single flat face could lie just where every bolt steps over it.
    {"fighter13", GunPlatform, 3.0f, 4},
};

} // namespace

Shape TypicalDrone()
{
    return BoltDrone();
}

void AddDrones(Oven& oven)
{
    for (const Drone& drone : kDrones)
        oven.AddBatch(drone.name, [&] {
            PutModel(oven, drone.name, drone.shape().Aimed(kUp).WithBeacon(),
                     {.part = "fighter", .tile = 4.5f / drone.scale, .boxes = drone.boxes});
        });
}

} // namespace bake::ships
