// The eight fighters. They are mostly met nose-on, so each spreads its wings in a figure of its own and shows
// its colour along their leading edges. Guns and nozzles sit where the game fires from and puts the flames.
#include "tools/bake/ships/Models.h"

namespace bake::ships {

namespace {

// Used by the four fighters shown at scale 3. Positions are in model units, so the nozzle at x =
// 1.31 ends up at 3.93 in the game.
Shape LightEngines(const Livery& l)
{
    return l.Thruster({1.31f, 0.38f, 0}, 0.2f, 1.1f).Paired();
}

Shape HeavyEngines(const Livery& l)
{
    return l.Thruster({1.16f, 0.47f, 0}, 0.33f, 1.6f).Paired();
}

// A slit of lit glass under an armoured brow.
Shape Visor(const Livery& l, const Vec3& front, float size)
{
    // Shaped at the origin in its own units, so the bands come before Scaled, and At comes last,
    // or `front` would be scaled too. A size of 0.7 turns the length of 1.7 into 1.19.
    return Loft(kDecked,
                {{0, 0.12f, 0.05f},
                 {0.45f, 0.3f, 0.22f, 0.1f},
                 {1, 0.3f, 0.24f, 0.16f},
                 {1.7f, 0.14f, 0.1f, 0.1f}},
                l.trim)
        .Banded(kAlong, -0.1f, 0.6f, kSoot)
        .Banded({1, 0, -0.8f}, 0.13f, 0.25f, l.glow)
        .Scaled(Vec3(size))
        .At(front);
}

// Drooping gull wings under a gun on its back.
Shape Gnat()
{
    constexpr Livery l(0x807C76, 0x96461A, palette::kAmber);
    // Plated takes 0.75 on the four small fighters and 1.3 on the four large ones. Times the scale
    // they are shown at, that is 2.25 and 1.95, so the plating looks much alike in the game.
    const Shape body = Loft(
        kKeeled,
        {{-0.95f, 0.17f, 0.16f, -0.06f}, {-0.45f, 0.34f, 0.28f}, {0.4f, 0.38f, 0.32f}, {1.1f, 0.16f, 0.14f}},
        l.hull);
    // The ribs climb to z = 0.3 at y = 0.8 and fall to -0.68 at the tip, which gives the gull
    // bend. The trim lies on the falling stretch.
    const Shape wing = Wing({{{-0.3f, 0.25f, 0.05f}, 1.2f, 0.2f},
                             {{-0.2f, 0.8f, 0.3f}, 0.95f, 0.16f},
                             {{-0.55f, 1.28f, -0.2f}, 0.8f, 0.11f},
                             {{-0.95f, 1.4f, -0.68f}, 0.35f, 0.05f}},
                            l.hull, l.glow)
                           .Banded(kAcross, 0.95f, 1.2f, l.trim);
    // The lamp sits 0.05 behind the wing's tip rib and shares its y and z, so move them together.
    // The cannon and the back fin lie at y = 0 and stay outside the paired sum.
    return body.Plated(0.75f).Banded(kAlong, -0.8f, -0.55f, l.trim) + l.Eye({-0.98f, 0, -0.06f}, 0.13f) +
           (wing + Block({0.3f, 0.8f, 0.33f}, {0.5f, 0.08f, 0.09f}, kMachinery) +
            l.Lamp({-0.9f, 1.4f, -0.68f}, 0.16f))
               .Paired() +
           l.Cannon({-0.8f, 0, 0.44f}, 0.1f, 1.4f) +
           Wing({{{0.1f, 0, 0.25f}, 0.8f, 0.14f}, {{0.75f, 0, 0.8f}, 0.4f, 0.04f}}, l.trim) + LightEngines(l);
}

// Two gun booms, and wings thrown up in a V.
Shape Hornet()
{
    constexpr Livery l(0x787C84, 0x8C1E1C, palette::kEmber);
    const Shape body = Loft(kDecked,
                            {{-1.15f, 0.05f, 0.04f, -0.2f},
                             {-0.55f, 0.27f, 0.19f, -0.1f},
                             {0.3f, 0.4f, 0.27f},
                             {1.15f, 0.18f, 0.14f}},
                            l.hull);
    // The wing climbs so steeply that its trim is banded by height: 0.62 to 0.85 falls between the
    // outer ribs at z = 0.36 and 1.
    const Shape wing = Wing({{{-0.15f, 0.25f, 0}, 1.1f, 0.2f},
                             {{0.1f, 0.75f, 0.36f}, 1, 0.17f},
                             {{0.85f, 1.35f, 1}, 0.5f, 0.06f}},
                            l.hull, l.glow)
                           .Banded(kUp, 0.62f, 0.85f, l.trim);
    const Shape canard =
        Wing({{{-0.6f, 0.15f, -0.14f}, 0.7f, 0.1f}, {{-0.85f, 0.72f, -0.45f}, 0.22f, 0.04f}}, l.trim, kSteel);
    return body.Plated(0.75f).Banded(kAcross, -0.06f, 0.06f, l.trim) + Visor(l, {-0.78f, 0, 0.02f}, 0.7f) +
           l.Lamp({-0.66f, 0, 0.04f}, 0.24f) +
           (wing + canard + l.Cannon({-0.5f, 0.71f, 0.44f}, 0.115f, 1.6f) + l.Lamp({0.9f, 1.35f, 1}, 0.17f))
               .Paired() +
           LightEngines(l);
}

// A lens in the middle of a ring.
Shape Needle()
{
    constexpr Livery l(0x807A86, 0x621E50, palette::kEmber);
    const Shape body = Loft(
        kRounded, {{-0.6f, 0.2f, 0.2f}, {-0.2f, 0.36f, 0.34f}, {0.5f, 0.34f, 0.3f}, {1.15f, 0.12f, 0.12f}},
        l.hull);
    // Hoop and lights share the radius, the count of 15 and the roll, which keeps them lined up.
    // The lights go 0.305 forward, just over the 0.3 given to Hoop.
    const Shape ring = Hoop(1.05f, 0.07f, 0.3f, 15, l.hull).Rolled(90).Banded(kAlong, 0.05f, 0.2f, l.trim) +
                       l.LightRing(1.05f, 0.045f, 15).Rolled(90).At({-0.305f, 0, 0});
    // The middle rib's y of 1.05 matches the ring's radius, so the spoke crosses the ring there
    // and its point stands 0.31 beyond it.
    const Shape spoke = Wing(
        {{{-0.2f, 0.25f, 0}, 0.9f, 0.14f}, {{0.1f, 1.05f, 0}, 0.5f, 0.1f}, {{-0.45f, 1.36f, 0}, 0.3f, 0.03f}},
        l.trim, kSteel);
    return body.Plated(0.75f) + ring.At({0.3f, 0, 0}) + spoke.Around(3).Rolled(90) +
           l.Projector({-1.07f, 0, 0.03f}, 0.19f, 0.95f) + LightEngines(l);
}

// Four scythes swept forward in a cross.
Shape Mantis()
{
    constexpr Livery l(0x70747E, 0x3C2A80, palette::kAmber);
    const Shape body = Loft(
        kKeeled, {{-0.85f, 0.14f, 0.14f}, {-0.3f, 0.3f, 0.34f}, {0.5f, 0.36f, 0.36f}, {1.2f, 0.1f, 0.16f}},
        l.hull);
    const Shape scythe = Wing({{{0.15f, 0.2f, 0.08f}, 0.95f, 0.18f},
                               {{0.2f, 0.78f, 0.34f}, 0.8f, 0.15f},
                               {{-0.25f, 1.25f, 0.68f}, 0.65f, 0.1f},
                               {{-1.1f, 1.32f, 0.95f}, 0.2f, 0.03f}},
                              l.hull, l.glow)
                             .Banded(kUp, 0.52f, 1.1f, l.trim) +
                         l.Lamp({-1.05f, 1.32f, 0.95f}, 0.14f);
    // Scaling by -0.85 turns a copy of the scythe, lamp included, upside down and a little
    // smaller: the tip goes from z = 0.95 to about -0.81, and from y = 1.32 to 1.21. Pairing the
    // two then makes four.
    return body.Plated(0.75f).Banded(kAlong, -0.15f, 0.1f, l.trim) + l.Eye({-0.88f, 0, 0}, 0.11f) +
           (scythe + scythe.Scaled({1, 0.92f, -0.85f}) + l.Projector({-0.25f, 0.72f, 0.31f}, 0.1f, 1.1f))
               .Paired() +
           LightEngines(l);
}

// A flying wing with upturned tips and a tube slung beneath.
Shape Shrike()
{
    constexpr Livery l(0x7A7682, 0x4C2C84, palette::kViolet);
    const Shape body = Loft(kDecked,
                            {{-1.85f, 0.42f, 0.14f},
                             {-1.1f, 0.75f, 0.36f, 0.05f},
                             {0.1f, 0.8f, 0.42f, 0.1f},
                             {0.9f, 0.25f, 0.22f, 0.15f},
                             {2.1f, 0.04f, 0.04f, 0.25f}},
                            l.hull);
    // The band's axis leans forward, so the trim crosses the wing at a slant instead of running
    // parallel to the body.
    const Shape wing = Wing({{{-1.4f, 0.55f, 0}, 2.1f, 0.45f},
                             {{-0.75f, 1.5f, -0.18f}, 1.6f, 0.3f},
                             {{0.1f, 2.3f, -0.1f}, 1.05f, 0.18f},
                             {{0.95f, 2.65f, 0.65f}, 0.5f, 0.07f}},
                            l.hull, l.glow)
                           .Banded({-0.4f, 1, 0}, 1.55f, 1.95f, l.trim);
    const Shape horn = Loft(kKeeled,
                            {{-2.45f, 0.02f, 0.02f, -0.15f, 0.42f},
                             {-1.8f, 0.13f, 0.16f, -0.03f, 0.56f},
                             {-1, 0.16f, 0.2f, 0, 0.68f}},
                            l.trim);
    return body.Plated(1.3f) + Visor(l, {-1.6f, 0, 0.22f}, 1.1f) + l.Lamp({-1.5f, 0, 0.25f}, 0.4f) +
           (wing + horn + l.Lamp({1, 2.65f, 0.65f}, 0.3f)).Paired() + l.Tube({-0.7f, 0, -0.7f}, 0.3f, 1.9f) +
           Block({0.1f, 0, -0.38f}, {0.55f, 0.12f, 0.2f}, kMachinery) + HeavyEngines(l);
}

// Twin hulls between tall sails that stand on splayed skids.
Shape Harrier()
{
    constexpr Livery l(0x787A78, 0x781C44, palette::kMagenta);
    // Drawn on the axis and then moved out to y = 0.87, where the tube and its lamp are placed
    // too.
    const Shape pod = Loft(kBevelled,
                           {{-1.1f, 0.32f, 0.36f},
                            {-0.5f, 0.4f, 0.48f},
                            {0.4f, 0.34f, 0.42f},
                            {0.75f, 0.16f, 0.24f, 0, 0.1f}},
                           l.hull)
                          .At({0, 0.87f, 0});
    const Shape body =
        Loft(kKeeled, {{-0.95f, 0.22f, 0.22f, 0.1f}, {-0.3f, 0.5f, 0.46f, 0.15f}, {0.9f, 0.25f, 0.3f, 0.15f}},
             l.hull);
    // The brackets join both wings before the bands are laid, and height decides which one a band
    // meets: 0.6 to 1.1 falls on the rising sail, -1 to -0.55 on the skid below.
    const Shape blade =
        (Wing({{{-1.3f, 1.85f, -0.1f}, 2.2f, 0.3f},
               {{-0.5f, 1.9f, 0.9f}, 1.5f, 0.22f},
               {{0.9f, 2.1f, 1.9f}, 0.5f, 0.07f}},
              l.hull, l.glow) +
         Wing({{{-1.3f, 1.85f, 0}, 1.9f, 0.3f}, {{-1.7f, 2.6f, -0.95f}, 0.5f, 0.08f}}, l.hull, l.glow))
            .Banded(kUp, 0.6f, 1.1f, l.trim)
            .Banded(kUp, -1, -0.55f, l.trim) +
        l.Lamp({0.95f, 2.1f, 1.9f}, 0.3f);
    // Reaches from y = 1.1, inside the pod, to 1.85, where the blade's roots are, and so holds the
    // two together.
    const Shape spar =
        Wing({{{-0.6f, 1.1f, 0}, 1.2f, 0.34f}, {{-0.4f, 1.85f, 0}, 1, 0.22f}}, kMachinery, l.trim);
    return body.Plated(1.3f) + l.Eye({-1, 0, 0.1f}, 0.2f) +
           (pod + spar + blade + l.Tube({-1.8f, 0.87f, 0}, 0.3f, 1.3f) + l.Lamp({-1.8f, 0.87f, 0}, 0.4f))
               .Paired() +
           HeavyEngines(l);
}

// A hunched brute: a rocket rack on its back, armoured shoulders, and guns on its legs.
Shape Marauder()
{
    constexpr Livery l(0x6C6C74, 0x7C1824, palette::kCrimson);
    const Shape body = Loft(kBevelled,
                            {{-1.6f, 0.36f, 0.24f, -0.15f},
                             {-1, 0.62f, 0.5f, -0.05f},
                             {0.1f, 0.66f, 0.56f},
                             {0.9f, 0.25f, 0.36f}},
                            l.hull);
    const Shape shoulder = Wing({{{-0.9f, 0.5f, 0.1f}, 1.6f, 0.42f},
                                 {{-0.7f, 1.5f, 0.4f}, 1.4f, 0.32f},
                                 {{-0.5f, 2.05f, 0.3f}, 1.1f, 0.25f}},
                                l.hull, l.glow);
    // Drawn round the axis and moved last. The shift leaves x alone, so the glowing band stays
    // where its numbers say, and y = 2.15 sets the fist at the shoulder's end.
    const Shape fist = Loft(kDecked,
                            {{-1.35f, 0.14f, 0.25f, -0.1f},
                             {-0.7f, 0.3f, 0.6f},
                             {0.5f, 0.3f, 0.6f},
                             {1.2f, 0.1f, 0.25f, 0.2f}},
                            l.trim)
                           .Banded(kAlong, -1.05f, -0.97f, l.glow)
                           .At({0, 2.15f, 0.15f});
    // The middle rib at y = 0.48, z = -1 carries the cannon, which is placed at 0.48 and -1.02.
    const Shape leg = Wing({{{-0.4f, 0.35f, -0.4f}, 1, 0.24f},
                            {{0, 0.48f, -1}, 0.7f, 0.18f},
                            {{0.6f, 0.85f, -1.55f}, 0.35f, 0.05f}},
                           l.hull, l.trim);
    return body.Plated(1.3f) + l.Eye({-1.62f, 0, -0.15f}, 0.19f) +
           l.Rack({-2.05f, 0, 0.62f}, 3, 1, 0.28f, 2) +
           Wing({{{-0.4f, 0, 0.6f}, 1.2f, 0.24f}, {{0.6f, 0, 1.5f}, 0.55f, 0.07f}}, l.trim, l.glow) +
           (shoulder + fist + leg + l.Cannon({-0.75f, 0.48f, -1.02f}, 0.16f, 1.7f)).Paired() +
           HeavyEngines(l);
}

// A long drooping beak before thin delta wings.
Shape Stiletto()
{
    constexpr Livery l(0x908A8C, 0x222228, palette::kEmber);
    // The fourth number of a section sets its height: it falls from 0.05 amidships to -0.8 at the
    // nose, which makes the beak droop.
    const Shape body = Loft(kKeeled,
                            {{-3.7f, 0.16f, 0.16f, -0.8f},
                             {-2.4f, 0.3f, 0.3f, -0.45f},
                             {-1, 0.52f, 0.46f, -0.05f},
                             {0.2f, 0.55f, 0.5f, 0.05f},
                             {1.5f, 0.08f, 0.14f, 0.1f}},
                            l.hull);
    const Shape wing = Wing({{{-1.9f, 0.3f, -0.2f}, 2.7f, 0.28f},
                             {{-0.2f, 1.25f, -0.35f}, 1.4f, 0.2f},
                             {{1.2f, 2.6f, -0.95f}, 0.5f, 0.07f}},
                            l.hull, l.glow)
                           .Banded({-0.5f, 1, 0}, 1.2f, 1.55f, l.trim);
    const Shape fin = Wing({{{-0.2f, 0.3f, 0.3f}, 1.2f, 0.18f},
                            {{0.3f, 0.48f, 0.85f}, 0.9f, 0.14f},
                            {{1.3f, 0.7f, 1.75f}, 0.35f, 0.05f}},
                           l.trim, l.glow);
    const Shape canard =
        Wing({{{-3.2f, 0.1f, -0.65f}, 0.8f, 0.1f}, {{-2.5f, 0.8f, -0.55f}, 0.25f, 0.04f}}, l.trim);
    // The tube's position is 0.66 ahead of the beak's first section. The projector shares y = 0.48
    // with the fin's middle rib, so reshaping the fin means moving it too.
    return body.Plated(1.3f).Banded(kAlong, -3.1f, -2.6f, l.trim) + Visor(l, {-2.2f, 0, -0.08f}, 1.1f) +
           l.Tube({-4.36f, 0, -0.87f}, 0.17f, 1.2f) + l.Lamp({-4.3f, 0, -0.87f}, 0.4f) +
           (wing + fin + canard + l.Projector({-0.45f, 0.48f, 0.82f}, 0.12f, 1.4f) +
            l.Lamp({1.25f, 2.6f, -0.95f}, 0.28f))
               .Paired() +
           HeavyEngines(l);
}

struct Fighter {
    const char* name;
    Shape (*shape)();
    // Used here only to divide tile and margin; the shape is handed on at the size it was drawn.
    float scale; // at which the game shows it
};

constexpr Fighter kFighters[]{
    {"fighter1", Gnat, 3.0f},     {"fighter2", Hornet, 3.0f},   {"fighter3", Needle, 3.0f},
    {"fighter4", Mantis, 3.0f},   {"fighter5", Shrike, 1.5f},   {"fighter6", Harrier, 1.5f},
    {"fighter7", Marauder, 1.5f}, {"fighter8", Stiletto, 1.5f},
};

} // namespace

Shape TypicalFighter()
{
    return Gnat();
}

void AddFighters(Oven& oven)
{
    // The lambda's reference to `fighter` outlasts the loop because it leads into the constant
    // table, not to a loop local. The oven must still exist when the recipe runs.
    for (const Fighter& fighter : kFighters)
        oven.AddBatch(fighter.name, [&] {
            // Dividing by the scale makes tile and margin come out equal in the game: they are 2
            // and 0.1 at scale 3, 4 and 0.2 at scale 1.5, which is 6 and 0.3 either way once
            // shown.
            PutShieldedShip(oven, fighter.name, fighter.shape().WithBeacon(),
                            {.part = "fighter",
                             .tile = 6.0f / fighter.scale,
                             .boxes = 4,
                             .margin = 0.3f / fighter.scale});
        });
}

} // namespace bake::ships
