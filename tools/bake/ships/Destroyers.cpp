// The eight destroyers, in rising strength. They share their yard's fittings, which sit where the game fires
// from and puts the flames, but no two share a hull.
#include "tools/bake/ships/Models.h"

namespace bake::ships {

namespace {

constexpr float kPlate = 1.5f;

// Plates first, then greebles on the plated shape. The count is chosen per part: 50 for a hull, 10
// for a striped wing.
Shape Armoured(const Shape& shape, int greebles)
{
    return shape.Plated(kPlate).Greebled(greebles, 0.3f);
}

// A hull with a belt of lit decks at height `z`.
Shape Hull(const Livery& l, const Outline& outline, const std::vector<Section>& sections, float z)
{
    // The belt is 0.34 high in all: z = 0.1 lights the strip from -0.07 to 0.27.
    return Armoured(Loft(outline, sections, l.hull), 50).Banded(kUp, z - 0.17f, z + 0.17f, l.decks);
}

// A wing with a band of colour `stripe` from the centre line.
Shape StripedWing(const Livery& l, const std::vector<Rib>& ribs, float stripe)
{
    // For a stripe of 2.9 the trim runs from 2.9 to 3.3 and a thin glowing line from 3.42 to 3.52.
    // The last rib must reach past stripe + 0.62, or the line falls off the wing.
    return Armoured(Wing(ribs, l.hull, l.trim), 10)
        .Banded(kAcross, stripe, stripe + 0.4f, l.trim)
        .Banded(kAcross, stripe + 0.52f, stripe + 0.62f, l.glow);
}

// The lamp takes its place from the tip's leading edge, so it follows when the tip moves. Callers
// off the centre line pair the fin themselves.
Shape Fin(const Livery& l, const Rib& root, const Rib& tip)
{
    return Wing({root, tip}, l.trim, l.glow).Plated(kPlate) + l.Lamp(tip.leadingEdge, 0.25f);
}

// Pylon, vent and lamp are all placed from the nozzle, so a ship that moves it takes them along.
// Seven ships use the defaults; Behemoth passes its own.
Shape Engines(const Livery& l, const Vec3& nozzle = {5.05f, 1.93f, -0.28f}, float radius = 0.62f)
{
    const Shape pylon = Wing(
        {{{nozzle.x - 3.0f, 0.3f, -0.1f}, 2.3f, 0.7f}, {{nozzle.x - 2.6f, nozzle.y, nozzle.z}, 1.7f, 0.5f}},
        kMachinery);
    // The vent's height grows with the radius: -0.28 + 0.62 * 1.08 puts it at about z = 0.39.
    // Pairing the sum at the end doubles every part at once.
    return (l.Engine(nozzle, radius, 3.3f) + pylon +
            l.Vent(nozzle + Vec3(-1.95f, 0, radius * 1.08f), 0.5f, 0.17f, 5) +
            l.Lamp(nozzle - kAlong * 3.25f, radius * 1.2f))
        .Paired();
}

// Sits at y = 0 and is therefore not paired; Paired would lay a second rack over the first.
Shape BowTubes(const Livery& l)
{
    return l.Rack({-3.0f, 0, -0.73f}, 2, 1, 0.3f, 1.8f);
}

// Basilisk has these in place of BowTubes. Tyrant builds a projector at the same position, so the
// two have to be moved together.
Shape BowGuns(const Livery& l)
{
    return l.Cannon({-3.38f, 0.15f, -0.73f}, 0.12f, 2).Paired();
}

Shape WingTubes(const Livery& l)
{
    return l.Rack({2.32f, 4.45f, -0.33f}, 2, 2, 0.32f, 1.9f).Paired();
}

// These stand at y = 1.76, well off the centre line, so the ship needs something under them, as
// Warden has its prongs and Reaver its sponsons.
Shape TopGuns(const Livery& l)
{
    return l.Turret({-0.05f, 1.76f, -0.08f}, 0.38f).Paired();
}

// A slim picket with a tall sail and a deep keel.
Shape Jackal()
{
    constexpr Livery l(0x7A7770, 0x8A461C, palette::kAmber);
    // The band colours the hull alone, because a member call binds tighter than +. In the same
    // way, Paired after the last Fin doubles only that side fin; the sail and keel at y = 0 stay
    // single.
    return Hull(l, kKeeled,
                {{-3.2f, 0.3f, 0.3f, -0.25f},
                 {-1.8f, 0.85f, 0.75f, -0.1f},
                 {1, 1.05f, 0.9f},
                 {3.4f, 0.9f, 0.75f},
                 {4.6f, 0.4f, 0.4f}},
                0.1f)
               .Banded(kAlong, -2.3f, -1.8f, l.trim) +
           l.Eye({-3.22f, 0, -0.25f}, 0.22f) + l.Tower({0.6f, 0, 0.8f}, 0.8f) +
           Fin(l, {{2, 0, 0.6f}, 2, 0.35f}, {{3.9f, 0, 2.7f}, 0.7f, 0.1f}) +
           Fin(l, {{0.8f, 0, -0.7f}, 2.4f, 0.4f}, {{3, 0, -2.3f}, 0.8f, 0.1f}) +
           l.Turret({-1.2f, 0, 0.65f}, 0.3f) +
           Fin(l, {{2.6f, 2.3f, -0.3f}, 1.6f, 0.25f}, {{3.9f, 3.4f, -0.5f}, 0.6f, 0.08f}).Paired() +
           BowTubes(l) + Engines(l);
}

// Wings bent down to a heavy gun at each tip.
Shape Corsair()
{
    constexpr Livery l(0x6E7278, 0x7A1E1C, palette::kEmber);
    // The ribs rise to z = 0.75 at y = 2.7 and drop to -1.3 at the tip, which makes the bend. The
    // tip's y of 4.16 is also the cannon's below; change both together.
    const Shape wing = StripedWing(l,
                                   {{{-0.4f, 0.7f, 0.2f}, 3.2f, 0.6f},
                                    {{0.6f, 2.7f, 0.75f}, 2.4f, 0.45f},
                                    {{2, 4.16f, -1.3f}, 1.7f, 0.3f}},
                                   2.9f);
    return Hull(l, kDecked,
                {{-3.3f, 0.35f, 0.22f, -0.3f},
                 {-2.1f, 0.95f, 0.6f},
                 {-0.9f, 0.65f, 0.5f, 0.1f},
                 {0.8f, 1.15f, 0.85f, 0.15f},
                 {4.2f, 0.8f, 0.6f}},
                0.1f)
               .Banded(kAlong, -3.4f, -2.9f, kMachinery) +
           l.Eye({-3.33f, 0.17f, -0.27f}, 0.13f).Paired() + l.Tower({2, 0, 0.85f}, 0.7f) +
           l.Hangar({0.2f, 0, -0.9f}, 0.7f, 0.32f, 2.4f) +
           (wing + l.Cannon({1.1f, 4.16f, -1.41f}, 0.3f, 3) + l.Mast({1.6f, 2.7f, 0.9f}, {1.9f, 2.7f, 1.9f}))
               .Paired() +
           BowTubes(l) + Engines(l);
}

// A hammer head on a long neck.
Shape Ravager()
{
    constexpr Livery l(0x7A7666, 0x8C701E, palette::kGold);
    // The first rib lies at y = 0, so the two paired halves meet on the centre line and form one
    // head.
    const Shape head =
        Armoured(
            Wing({{{-3.3f, 0, 0}, 1.7f, 1}, {{-3.1f, 1.5f, 0}, 1.4f, 0.8f}, {{-2.6f, 2.4f, 0}, 1, 0.55f}},
                 l.hull, l.decks),
            12)
            .Banded(kAcross, 1.5f, 1.9f, l.trim);
    const Shape wing = StripedWing(l,
                                   {{{1.6f, 0.8f, 0.35f}, 2.4f, 0.5f},
                                    {{2.4f, 2.8f, 0.5f}, 1.7f, 0.35f},
                                    {{2.7f, 4.45f, -0.3f}, 1.2f, 0.25f}},
                                   3);
    // Row sets four collars along the neck, 0.42 apart, at x = -1.5, -1.08, -0.66 and -0.24. They
    // fall between the hull's first two sections, where it is thin.
    return Hull(l, kBevelled,
                {{-2, 0.5f, 0.45f},
                 {-0.2f, 0.45f, 0.42f},
                 {0.8f, 1.05f, 0.85f},
                 {3.4f, 1.05f, 0.85f},
                 {4.4f, 0.6f, 0.5f}},
                0) +
           Block({-1.5f, 0, 0}, {0.09f, 0.62f, 0.58f}, kMachinery).Row(4, kAlong * 0.42f) +
           l.Tower({2.1f, 0, 0.85f}, 0.85f) +
           (head + wing + l.Eye({-2.85f, 2.45f, 0}, 0.26f) +
            Block({-2, 2.45f, 0}, {0.65f, 0.33f, 0.36f}, l.trim))
               .Paired() +
           BowTubes(l) + WingTubes(l) + Engines(l);
}

// Two prongs with a hangar between them.
Shape Warden()
{
    constexpr Livery l(0x6A726A, 0x445824, palette::kGold);
    // The fifth number of a section shifts it sideways, here out to 1.76, where TopGuns stands.
    // The lamp repeats the first section's -4.2, 1.3 and -0.6 to sit on the prong's point.
    const Shape prong = Armoured(Loft(kDecked,
                                      {{-4.2f, 0.1f, 0.12f, -0.6f, 1.3f},
                                       {-2.4f, 0.5f, 0.42f, -0.55f, 1.7f},
                                       {0.4f, 0.7f, 0.5f, -0.55f, 1.76f},
                                       {1.6f, 0.4f, 0.35f, -0.45f, 1.2f}},
                                      l.hull),
                                 20)
                            .Banded(kAlong, -2.9f, -2.2f, l.trim)
                            .Banded(kAlong, -4.3f, -3.6f, kSteel)
                            .Banded(kAlong, -3.6f, -3.5f, l.glow) +
                        l.Lamp({-4.2f, 1.3f, -0.6f}, 0.4f);
    return Hull(l, kDecked,
                {{-1.3f, 0.9f, 0.5f, 0.1f},
                 {0.3f, 1.4f, 0.95f, 0.1f},
                 {3, 1.35f, 0.95f, 0.1f},
                 {4.4f, 0.7f, 0.5f}},
                0.2f) +
           l.Hangar({-1.6f, 0, 0.05f}, 0.8f, 0.4f, 1) + l.Tower({1.6f, 0, 1}, 0.65f) +
           (prong + Fin(l, {{2.2f, 1.9f, 0.2f}, 1.8f, 0.3f}, {{3.8f, 3, 2.1f}, 0.7f, 0.1f})).Paired() +
           BowTubes(l) + TopGuns(l) + Engines(l);
}

// One broad arrowhead.
Shape Basilisk()
{
    constexpr Livery l(0x7C7D84, 0x5E2250, palette::kMagenta);
    const Shape wing = StripedWing(l,
                                   {{{-2.9f, 0.3f, -0.3f}, 6, 0.7f},
                                    {{-0.9f, 2.2f, -0.35f}, 3, 0.5f},
                                    {{2.6f, 4.3f, -0.33f}, 1.4f, 0.3f}},
                                   2.6f);
    // The glowing bar has its own three points, set close to the wing's leading edge, so reshaping
    // the ribs means moving these too.
    return Hull(l, kKeeled,
                {{-4, 0.06f, 0.06f, -0.3f},
                 {-1.6f, 0.8f, 0.6f, -0.1f},
                 {1.2f, 1.3f, 1, 0.1f},
                 {3.6f, 1.2f, 0.9f, 0.1f},
                 {4.6f, 0.5f, 0.4f}},
                0.3f) +
           l.Tower({2.2f, 0, 0.95f}, 0.75f) + l.Hangar({-0.8f, 0, -1}, 0.8f, 0.34f, 3) +
           (wing + Bar({{-3.1f, 0.4f, -0.3f}, {-0.95f, 2.2f, -0.35f}, {2.3f, 4.15f, -0.33f}}, 0.07f, l.glow) +
            Fin(l, {{2.8f, 4.5f, 0}, 1.3f, 0.2f}, {{3.9f, 4.7f, 1.4f}, 0.5f, 0.08f}))
               .Paired() +
           BowGuns(l) + WingTubes(l) + TopGuns(l) + Engines(l);
}

// A tall slab with a ram, and outriggers on girders.
Shape Reaver()
{
    constexpr Livery l(0x686666, 0x84321A, palette::kEmber);
    // The ribs are stacked in height from z = -2.3 to 2, all at y = 0, so the ram stands upright
    // and stays out of the paired sum.
    const Shape ram = Armoured(Wing({{{-1.6f, 0, -2.3f}, 1.4f, 0.25f},
                                     {{-2.7f, 0, -1}, 2.4f, 0.8f},
                                     {{-3.2f, 0, 0.6f}, 2.4f, 0.9f},
                                     {{-2, 0, 2}, 1.5f, 0.3f}},
                                    l.trim, l.glow),
                               8);
    // The bar goes out to y = 4.3 and comes back to 0.8, so one strip makes both legs of the
    // girder.
    const Shape girders =
        Bar({{1.2f, 0.8f, 1}, {3, 4.3f, -0.1f}, {3.8f, 0.8f, 1}}, 0.16f, kMachinery) +
        StripedWing(l, {{{0.4f, 0.8f, -1.1f}, 1.6f, 0.4f}, {{2.6f, 4.4f, -0.5f}, 1.3f, 0.3f}}, 3);
    const Shape sponson = Armoured(Block({0.1f, 1.45f, -0.5f}, {1.1f, 0.75f, 0.38f}, l.hull), 6);
    const Shape buckler = Wing({{{2.9f, 4.8f, -1.6f}, 0.8f, 0.1f},
                                {{2, 5.05f, -0.33f}, 2.4f, 0.25f},
                                {{2.9f, 4.8f, 0.95f}, 0.8f, 0.1f}},
                               l.trim, l.glow)
                              .Plated(kPlate);
    return Hull(l, kBevelled,
                {{-1.6f, 0.6f, 1.1f}, {-0.4f, 0.95f, 1.45f}, {3.2f, 0.95f, 1.45f}, {4.5f, 0.6f, 0.8f}},
                0.5f) +
           ram + l.Tower({2, 0, 1.45f}, 0.8f) + l.Turret({0.1f, 0, 1.5f}, 0.36f) +
           (girders + sponson + buckler).Paired() + BowTubes(l) + WingTubes(l) + TopGuns(l) + Engines(l);
}

// A spindle through a great wheel.
Shape Tyrant()
{
    constexpr Livery l(0x6A6E7C, 0x3A2C7C, palette::kAmber);
    // Hoop and LightRing both take 18 and should keep the same number. The lights go 0.61 forward,
    // just over the 0.6 given to Hoop. All this is built round the origin; At moves the finished
    // wheel later.
    const Shape wheel =
        Armoured(Hoop(3, 0.22f, 0.6f, 18, l.hull), 30).Banded(kAlong, -0.15f, 0.3f, l.trim) +
        l.LightRing(2.96f, 0.11f, 18).At({-0.61f, 0, 0}) +
        Wing({{{-0.9f, 0.6f, 0}, 1.8f, 0.4f}, {{-0.35f, 2.9f, 0}, 0.7f, 0.25f}}, l.decks, l.trim)
            .Rolled(90)
            .Around(3);
    const Shape wing = StripedWing(l,
                                   {{{-1.3f, 0.5f, -0.3f}, 2.6f, 0.45f},
                                    {{-0.6f, 2.2f, -0.3f}, 1.8f, 0.4f},
                                    {{2.6f, 4.4f, -0.33f}, 1.2f, 0.25f}},
                                   3.3f);
    return Hull(l, kRounded,
                {{-3.2f, 0.4f, 0.4f, -0.1f},
                 {-2, 0.85f, 0.8f},
                 {1.5f, 1.05f, 1},
                 {3.6f, 0.85f, 0.8f},
                 {4.8f, 0.3f, 0.3f}},
                0.25f)
               .Banded(kAlong, -2.3f, -1.9f, l.trim) +
           l.Eye({-3.25f, 0, -0.1f}, 0.32f) + wheel.At({1.3f, 0, -0.1f}) + wing.Paired() +
           l.Tower({-0.8f, 0, 0.8f}, 0.55f) + l.Projector({-3.38f, 0.15f, -0.73f}, 0.12f, 2).Paired() +
           WingTubes(l) + TopGuns(l) + Engines(l);
}

// A black crab with claws reaching forward and a crown of blades.
Shape Behemoth()
{
    constexpr Livery l(0x56565E, 0x741624, palette::kCrimson);
    // The steel band covers the claw's point and ends at -3.4, just where the glowing one begins,
    // so no hull colour shows between them.
    const Shape claw = Armoured(Loft(kKeeled,
                                     {{-4.4f, 0.05f, 0.06f, -0.4f, 2.5f},
                                      {-2.6f, 0.4f, 0.42f, -0.35f, 3.5f},
                                      {-0.2f, 0.6f, 0.65f, -0.3f, 3.7f},
                                      {2.2f, 0.45f, 0.45f, -0.3f, 3.2f}},
                                     l.hull),
                                14)
                           .Banded(kAlong, -2.6f, -1.6f, l.trim)
                           .Banded(kAlong, -4.5f, -3.4f, kSteel)
                           .Banded(kAlong, -3.4f, -3.28f, l.glow) +
                       l.Lamp({-4.35f, 2.5f, -0.4f}, 0.4f);
    const Shape wing = StripedWing(l,
                                   {{{-1.3f, 0.9f, -0.35f}, 3.8f, 0.6f},
                                    {{-0.3f, 3.3f, -0.35f}, 2.6f, 0.45f},
                                    {{2.7f, 4.4f, -0.33f}, 1.2f, 0.3f}},
                                   2.3f);
    // One blade sweeps up to z = 3, the other down to -2.5; pairing them below makes four.
    const Shape blades = Fin(l, {{1.4f, 0.8f, 0.8f}, 2.4f, 0.35f}, {{4.4f, 1.9f, 3}, 0.6f, 0.08f}) +
                         Fin(l, {{1.6f, 0.8f, -0.8f}, 2.2f, 0.35f}, {{4.2f, 1.7f, -2.5f}, 0.6f, 0.08f});
    // Projectors at y = 1.76 stand in for TopGuns. The nozzle at x = 5.93 moves the pylon's root
    // back to x = 2.93, in keeping with the longer stern.
    return Hull(l, kDecked,
                {{-3, 0.55f, 0.35f},
                 {-1.6f, 1.2f, 0.85f, 0.1f},
                 {1.2f, 1.45f, 1.15f, 0.1f},
                 {3.8f, 1.3f, 0.95f, 0.1f},
                 {5.4f, 0.5f, 0.4f}},
                0.15f)
               .Banded(kAcross, -0.2f, 0.2f, l.trim) +
           l.Eye({-3.05f, 0, 0}, 0.3f) + l.Tower({0.9f, 0, 1.15f}, 0.85f) +
           l.Hangar({-0.6f, 0, -1.15f}, 0.75f, 0.34f, 3) +
           (claw + wing + blades + l.Projector({-0.85f, 1.76f, 0.19f}, 0.2f, 2.2f)).Paired() + BowTubes(l) +
           WingTubes(l) + Engines(l, {5.93f, 2.12f, -0.28f}, 0.72f);
}

// The place in this list is the ship's number: Jackal becomes destroyer1, Behemoth destroyer8.
// Inserting a ship renames those after it.
constexpr Shape (*kDestroyers[])(){Jackal, Corsair, Ravager, Warden, Basilisk, Reaver, Tyrant, Behemoth};

} // namespace

Shape TypicalDestroyer()
{
    return Corsair();
}

void AddDestroyers(Oven& oven)
{
    int number = 0;
    for (const auto shape : kDestroyers) {
        const std::string name = "destroyer" + std::to_string(++number);
        // The name and the function pointer are copied, as both are gone once the loop moves on.
        // The oven is held by reference and must outlive the recipe. The shape is built only when
        // the recipe runs.
        oven.AddBatch(name, [=, &oven] {
            PutShieldedShip(oven, name, shape(),
                            {.part = "destroyer", .tile = 4.5f, .boxes = 8, .margin = 0.04f});
        });
    }
}

} // namespace bake::ships
