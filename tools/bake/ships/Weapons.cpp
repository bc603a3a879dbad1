// The player's guns and launchers, and everybody's rockets. One model serves on the left and on the right,
// above and below, so each is alike on all sides.
#include "tools/bake/ships/Models.h"
#include "tools/bake/ships/Player.h"

namespace bake::ships {

namespace {

constexpr const Livery& l = kPlayerLivery;

Shape BoltGun()
{
    // The profile starts on the floor of the bore at -1.93, runs forward to the lip at -1.99 and
    // returns along the outside. The first finish also caps the floor, so the bore ends in soot.
    const Shape barrel = Lathe(12, {{-1.93f, 0.04f, kSoot},
                                    {-1.99f, 0.05f, kSteel},
                                    {-1.97f, 0.085f, kSteel},
                                    {-1.83f, 0.085f, l.glow},
                                    {-1.81f, 0.085f, kSteel},
                                    {-1.77f, 0.06f, kSteel},
                                    {-1.2f, 0.065f, kMachinery},
                                    {-1.15f, 0.1f, kMachinery},
                                    {0.5f, 0.1f, kMachinery}});
    // The hoops reach in to 0.08 - 0.022 = 0.058, less than the barrel's 0.06 to 0.065 here, so no
    // gap shows.
    const Shape cooling = Hoop(0.08f, 0.022f, 0.018f, 8, kSteel).At({-1.66f, 0, 0}).Row(4, kAlong * 0.08f);
    const Shape shroud = Loft(kBevelled,
                              {{-1.36f, 0.09f, 0.1f},
                               {-1.1f, 0.15f, 0.16f},
                               {-0.4f, 0.17f, 0.18f},
                               {0.4f, 0.2f, 0.2f},
                               {0.7f, 0.1f, 0.1f}},
                              l.hull)
                             .Plated(0.4f)
                             .Banded(kAlong, -1.05f, -0.85f, l.trim);
    return barrel + cooling + shroud +
           Bar({{-1.08f, 0.165f, 0}, {-0.3f, 0.19f, 0}}, 0.009f, l.glow).Around(4);
}

Shape BeamGun()
{
    constexpr Livery beam(0x949CAA, 0x1C8C8C, 0x40FFD8);
    // The tip slopes enough for Lathe to heat it as an end, about 1.8 at the point and 0.5 at its
    // base; the long glowing stretch behind gets an even 1.2.
    const Shape rod = Lathe(10, {{-2.2f, 0.005f, beam.glow},
                                 {-2.08f, 0.035f, beam.glow},
                                 {-1.1f, 0.04f, kMachinery},
                                 {-1.05f, 0.09f, kMachinery},
                                 {0, 0.09f, kMachinery}});
    const Shape coils = Hoop(0.058f, 0.018f, 0.028f, 10, kSteel).At({-1.9f, 0, 0}).Row(5, kAlong * 0.16f);
    // The middle rib starts 0.65 further forward than its neighbours while all three end between
    // -0.9 and -0.8, which draws the prong out to a point.
    const Shape prong = Wing({{{-1.5f, 0.05f, 0}, 0.7f, 0.05f},
                              {{-2.15f, 0.1f, 0}, 1.3f, 0.04f},
                              {{-1.5f, 0.14f, 0}, 0.6f, 0.02f}},
                             beam.hull, kSteel);
    const Shape body =
        Loft(kRounded,
             {{-1.15f, 0.08f, 0.08f}, {-0.9f, 0.135f, 0.135f}, {0.2f, 0.15f, 0.15f}, {0.55f, 0.07f, 0.07f}},
             beam.hull)
            .Plated(0.3f)
            .Banded(kAlong, -0.85f, -0.65f, beam.trim);
    return rod + coils + prong.Rolled(90).Around(2) + body + beam.Lamp({-2.14f, 0, 0}, 0.12f);
}

constexpr Livery kOrdnance(0x949CAA, 0xC8721E, 0x38C4FF);

Shape Launcher()
{
    // Two turns at the same x make a flat glowing disc, 0.05 behind the lip at -1.85 and hottest
    // in the middle.
    const Shape tube = Lathe(12, {{-1.8f, 0, l.glow},
                                  {-1.8f, 0.07f, kSoot},
                                  {-1.85f, 0.08f, kSteel},
                                  {-1.83f, 0.105f, kSteel},
                                  {-1.72f, 0.105f, kOrdnance.trim},
                                  {-1.66f, 0.105f, kMachinery},
                                  {-1.64f, 0.085f, kMachinery},
                                  {0.3f, 0.085f, kMachinery}});
    const Shape cheek = Block({-0.6f, 0.085f, 0}, {0.95f, 0.032f, 0.045f}, l.hull)
                            .Plated(0.25f)
                            .Banded(kAlong, -1.3f, -1.15f, l.trim);
    // Turning the strips by 45 degrees sets them between the four cheeks.
    return tube + cheek.Around(4) +
           Bar({{-1.58f, 0.088f, 0}, {-0.9f, 0.088f, 0}}, 0.008f, l.glow).Rolled(45).Around(4);
}

Shape SwarmPod()
{
    // The loose tubes start one step of 0.13 below the axis, which centres the row of three at z =
    // -0.13, 0 and 0.13.
    return kOrdnance.Rack({-1.7f, 0, 0}, 2, 3, 0.13f, 0.75f) +
           kOrdnance.Tube({-2.05f, 0.065f, -0.13f}, 0.055f, 0.5f).Row(3, kUp * 0.13f).Paired() +
           Loft(kBevelled,
                {{-1, 0.13f, 0.19f}, {-0.7f, 0.19f, 0.24f}, {0.5f, 0.19f, 0.22f}, {1, 0.07f, 0.1f}}, l.hull)
               .Plated(0.45f)
               .Banded(kAlong, -0.1f, 0.15f, l.trim) +
           Bar({{-1.5f, 0.185f, 0}, {-1.05f, 0.185f, 0}}, 0.01f, l.glow).Paired();
}

struct Gun {
    const char* name;
    const char* flash;
    // A function rather than a finished Shape, so the table can be constexpr and nothing is built
    // until the call.
    Shape (*shape)();
};

constexpr Gun kGuns[]{
    {"gun", "gun_sh", BoltGun},
    {"gun_beam", "gun_sh_beam", BeamGun},
    {"gun_rocket", "gun_sh_rocket", Launcher},
    {"gun_rocket2", "gun_sh_rocket2", SwarmPod},
};

struct Rocket {
    const char* name;
    Livery livery;
    float length;
    float radius;
    int fins;
};

constexpr Rocket kRockets[]{
    {"rocket", {0xD4D8DE, 0x2660B4, 0x58B8FF}, 1.5f, 0.11f, 4},
    {"rocket2", {0xD4D8DE, 0xE07E22, 0x50FFE0}, 1.0f, 0.08f, 3},
    {"rocket3", {0x6A6660, 0xC79A1E, 0xFFA030}, 1.3f, 0.12f, 3},
    {"rocket4", {0x55555C, 0xA82222, 0xFF4424}, 1.5f, 0.16f, 4},
};

// Rockets fly toward +x, and hundreds are kept ready, so they are made of very little.
Shape RocketShape(const Rocket& rocket)
{
    const Livery& c = rocket.livery;
    // Drawn with a length and radius of 1 and scaled at the end, so the fins keep their proportion
    // to the body. Lathe leaves six sides faceted.
    const Shape body = Lathe(6, {{-0.5f, 0.7f, c.glow},
                                 {-0.44f, 1, c.hull},
                                 {0.2f, 1, c.trim},
                                 {0.38f, 0.75f, c.trim},
                                 {0.5f, 0, c.trim}});
    // The root at 0.8 is buried in the body, whose flats come in to 0.866. A fin is a single face,
    // so a copy mirrored in z gives it its other side.
    const Face fin = Face::Flat({{-0.42f, 0.8f, 0}, {-0.1f, 0.8f, 0}, {-0.52f, 2.7f, 0}}, c.trim);
    const Shape fins = (Shape{{fin}} + Shape{{fin}}.Scaled({1, 1, -1})).Around(rocket.fins);
    return (body + fins).Scaled({rocket.length, rocket.radius, rocket.radius});
}

Vec4 Exhaust(const Vec2& uv, const Vec3& color)
{
    // Reaches 1 at the middle of each edge of the picture, where the fade is 0, so the sprite's
    // square outline stays hidden. The second exponential adds equally to all channels, for a
    // white core.
    const float radius = Length(uv - 0.5f) * 2.0f;
    const Vec3 light = color * std::exp(-radius * 4.5f) * 1.4f + std::exp(-radius * radius * 60.0f);
    return {light * SmoothStep(1.0f, 0.5f, radius), 1.0f};
}

void PutRocket(const Oven& oven, const Rocket& rocket)
{
    // The file goes under Textures/ but the sprite names it without the folder, so both use this
    // one string.
    const std::string exhaust = std::string("hull_") + rocket.name + "_exhaust.tga";
    oven.Put("Textures/" + exhaust,
             Picture::Paint(64, 64, [&](Vec2 uv) { return Exhaust(uv, rocket.livery.glow.paint); }).Tga());
    Description description =
        PutMesh(oven, rocket.name, RocketShape(rocket), {.part = "rocket", .tile = 2.0f, .boxes = 0});
    // The tail is at -0.5 of the length and the flame a tenth further back: -0.9 against -0.75 for
    // a rocket 1.5 long.
    description.Sprite(1.5f, kAlong * -0.6f * rocket.length, true,
                       {.textures = {exhaust}, .effect = "light_shot.fx", .translucent = true});
    PutDescription(oven, rocket.name, description);
}

} // namespace

void AddWeapons(Oven& oven)
{
    // The captured entry belongs to a static table, so the reference holds however late the batch
    // runs.
    for (const Gun& gun : kGuns)
        oven.AddBatch(gun.name, [&] {
            // Shared by the model and its flash skin, which are also built from the same shape, so
            // that the two match.
            const Rigging rigging{.part = "gun", .tile = 1.6f, .boxes = 2, .layer = Layer::Near};
            PutModel(oven, gun.name, gun.shape(), rigging);
            PutFlashSkin(oven, gun.flash, gun.shape(), rigging);
        });
    for (const Rocket& rocket : kRockets)
        oven.AddBatch(rocket.name, [&] { PutRocket(oven, rocket); });
}

} // namespace bake::ships
