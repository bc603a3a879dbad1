// The three flagships. All are narrow at the waist, where the batteries fire from and the escorts leave, and
// carry their planet beams low on either side of the bow.
#include "tools/bake/ships/Models.h"

namespace bake::ships {

namespace {

// The plate size is the same for whatever piece is passed in; the number of greebles goes with the
// piece. Zero, as for the arch of Cataclysm, asks for plates alone.
Shape Armoured(const Shape& shape, int greebles)
{
    return shape.Plated(1.0f).Greebled(greebles, 0.22f);
}

// Stacked decks with lit windows, each shorter and narrower than the one below.
Shape Terraces(const Livery& l, const Vec3& foot, const Vec3& half, int count)
{
    Shape decks;
    for (int i = 0; i < count; ++i) {
        // Gives 1, 0.78, 0.56 and so on. A sixth deck would come out at -0.1, so count has to stay
        // at five or less.
        const float shrink = 1.0f - 0.22f * float(i);
        // foot is the middle of the lowest deck, not its underside. A step up is 1.8 half heights
        // while a deck is 2 high, so each deck sinks into the roof slab below it: Dominion's, 0.2
        // in half height, are centred at 1.35, 1.71 and 2.07.
        const Vec3 centre = foot + Vec3(half.x * 0.12f, 0, half.z * 1.8f) * float(i);
        decks += Block(centre, half * Vec3(shrink, shrink, 1), l.decks).Greebled(10, 0.18f) +
                 Block(centre + kUp * half.z, half * Vec3(shrink * 0.95f, shrink * 0.9f, 0.22f), l.hull)
                     .Greebled(14, 0.2f);
    }
    return decks;
}

Shape Stern(const Livery& l)
{
    const Shape housing =
        Armoured(Loft(kBevelled,
                      {{5.2f, 1.3f, 0.5f, 0.55f}, {6.4f, 2, 0.85f, 0.65f}, {8.2f, 2, 0.85f, 0.65f}}, l.hull),
                 40);
    // Both engines end at x = 9.3, but the inner one is 3 long, so its intake at 6.3 is buried in
    // the housing and only the outer one gets a lamp there. The vent lies on the outer cowl, whose
    // top is at 0.96 + 1.08 * 0.68 = 1.694, and has to move with it.
    return housing + (l.Engine({9.3f, 2.26f, 0.96f}, 0.68f, 4.2f) + l.Engine({9.3f, 0.76f, 0.56f}, 0.68f, 3) +
                      l.Lamp({5.15f, 2.26f, 0.96f}, 0.8f) + l.Vent({6.8f, 2.26f, 1.69f}, 0.7f, 0.18f, 7))
                         .Paired();
}

// The narrow middle: ribs over lit decks, the batteries, and the escorts' hangar below.
Shape Waist(const Livery& l, const Shape& battery)
{
    // Long enough to overlap what lies before and behind it: Dominion's bow ends at -1.4 and its
    // body starts at 1.9.
    const Shape spine =
        Loft(kBevelled, {{-2, 0.5f, 0.4f, -0.45f}, {-0.4f, 0.95f, 0.5f, -0.3f}, {2.2f, 0.95f, 0.6f, -0.15f}},
             l.decks)
            .Greebled(50, 0.2f);
    // A little wider and higher than the spine, so that the ribs stand out of it, and rising 0.035
    // a step to follow its slope.
    const Shape ribs = Block({-0.3f, 0, -0.28f}, {0.07f, 1.05f, 0.62f}, l.hull).Row(5, {0.55f, 0, 0.035f});
    const Shape sponson = Block({0.35f, 1.2f, -0.1f}, {0.6f, 0.3f, 0.13f}, l.trim);
    // A battery is modelled round its own origin, which is put on four points and mirrored to make
    // eight. The two over the sponson are 0.05 above its top at 0.03; a turret of size 0.17
    // bridges that, as its ring reaches 0.3 * 0.17 = 0.051 down.
    return spine + ribs + l.Hangar({-0.7f, 0, -1.05f}, 0.7f, 0.28f, 2.6f) +
           (sponson + battery.At({-0.9f, 0.54f, -0.08f}) + battery.At({0.15f, 1.27f, 0.08f}) +
            battery.At({0.65f, 1.3f, 0.08f}) + battery.At({1.75f, 0.54f, 0.5f}))
               .Paired();
}

Shape PlanetBeams(const Livery& l)
{
    // All three ships share these muzzles, at z = -1.28 and -1.92 on either side. The jaw, long
    // hull or tusk that holds them is centred between the two at its front, on y = 1.93 and z =
    // -1.6, so neither can be moved without the other.
    return l.Projector({-4.71f, 1.93f, -1.28f}, 0.22f, 2.6f).Row(2, kUp * -0.64f).Paired();
}

// A dreadnought: a blade of a bow, a stepped citadel, and rows of turrets.
Shape Dominion()
{
    constexpr Livery l(0x71706D, 0x7C3A1A, palette::kAmber);
    const Shape bow = Armoured(Loft(kDecked,
                                    {{-6.2f, 0.25f, 0.16f, -0.7f},
                                     {-4.2f, 1.25f, 0.55f, -0.6f},
                                     {-2.4f, 1.65f, 0.68f, -0.55f},
                                     {-1.4f, 0.8f, 0.42f, -0.55f}},
                                    l.hull),
                               90)
                          .Banded(kUp, -0.72f, -0.45f, l.decks)
                          .Banded(kAlong, -4.9f, -4.4f, l.trim)
                          .Banded(kAlong, -6.3f, -5.7f, kMachinery)
                          .Banded(kAlong, -5.7f, -5.62f, l.glow);
    const Shape body = Armoured(Loft(kDecked,
                                     {{1.9f, 1, 0.65f, -0.1f},
                                      {3.2f, 2.3f, 1.1f, 0.1f},
                                      {6, 2.6f, 1.15f, 0.1f},
                                      {7.6f, 1.6f, 0.8f, 0.2f}},
                                     l.hull),
                                130)
                           .Banded(kUp, -0.2f, 0.28f, l.decks);
    const Shape jaw =
        Armoured(Block({-2.4f, 1.93f, -1.6f}, {0.95f, 0.36f, 0.72f}, l.trim), 14) +
        Wing({{{-3.4f, 1.1f, -0.6f}, 1.7f, 0.45f}, {{-3, 1.9f, -1.2f}, 1.3f, 0.35f}}, kMachinery);
    const Shape wing = Armoured(Wing({{{3.2f, 2.1f, 0}, 3.4f, 0.5f},
                                      {{5.2f, 4, -0.4f}, 2.2f, 0.3f},
                                      {{6.8f, 4.5f, -1.5f}, 1, 0.12f}},
                                     l.hull, l.glow),
                                24)
                           .Banded(kAcross, 3.3f, 3.8f, l.trim);
    // The eye takes its height from the bow's first section, and the wing lamp its place from the
    // wing's last one. The bow turrets climb 0.06 a step with the deck under them. Pieces on the
    // centre line stay out of the paired bracket, which would double them.
    return bow + l.Eye({-6.22f, 0, -0.7f}, 0.13f) + body +
           Terraces(l, {4.7f, 0, 1.35f}, {1.6f, 0.95f, 0.2f}, 3) + l.Tower({5.2f, 0, 2.25f}, 0.9f) +
           l.Turret({-3.9f, 0, 0.02f}, 0.26f).Row(3, {0.8f, 0, 0.06f}) +
           Armoured(Wing({{{3, 0, -0.8f}, 3.6f, 0.6f}, {{5.6f, 0, -2.9f}, 1.4f, 0.2f}}, l.hull, l.glow), 14) +
           (jaw + wing + l.Turret({3.6f, 1.65f, 0.8f}, 0.24f).Row(2, {0.85f, 0.08f, 0}) +
            l.Lamp({6.8f, 4.5f, -1.5f}, 0.3f))
               .Paired() +
           Waist(l, l.Turret({}, 0.17f)) + Stern(l) + PlanetBeams(l);
}

// An arsenal: two long hulls packed with rocket cells, slung from a high spine.
Shape Cataclysm()
{
    constexpr Livery l(0x62685F, 0x7C601C, palette::kGold);
    const Shape hull = Armoured(Loft(kBevelled,
                                     {{-3.6f, 0.42f, 0.72f, -1.6f, 1.93f},
                                      {-2.4f, 0.72f, 0.95f, -1.5f, 2.1f},
                                      {2, 0.72f, 0.85f, -1.35f, 2.5f},
                                      {5, 0.6f, 0.6f, -0.7f, 2.5f},
                                      {6.4f, 0.25f, 0.25f, -0.2f, 2.3f}},
                                     l.hull),
                                70)
                           .Banded(kUp, -1.6f, -1.2f, l.decks)
                           .Banded(kAlong, -2.9f, -2.3f, l.trim);
    // Modelled about x = 0 and used twice. The second is set 0.2 further out and 0.1 higher,
    // because the long hulls spread and rise towards the stern.
    const Shape arch = Armoured(Wing({{{0, 0.4f, -0.3f}, 0.9f, 0.35f},
                                      {{0.1f, 1.5f, -0.35f}, 0.8f, 0.3f},
                                      {{0.2f, 2.2f, -0.9f}, 0.9f, 0.3f}},
                                     l.trim, l.glow),
                                0);
    const Shape body =
        Armoured(Loft(kBevelled, {{1.9f, 0.8f, 0.55f}, {2.9f, 1.4f, 1.05f, 0.3f}, {6.4f, 1.4f, 1.05f, 0.4f}},
                      l.hull),
                 70)
            .Banded(kUp, 0.1f, 0.7f, l.decks);
    const Shape head =
        Armoured(
            Loft(kDecked,
                 {{-3.7f, 0.5f, 0.25f, -0.4f}, {-2.9f, 0.95f, 0.5f, -0.35f}, {-1.5f, 0.6f, 0.38f, -0.45f}},
                 l.hull),
            24)
            .Banded(kUp, -0.45f, -0.33f, l.glow);
    const Shape sail =
        Armoured(Wing({{{5.4f, 2.4f, 1.4f}, 2.4f, 0.35f}, {{7.4f, 3.1f, 3.7f}, 1.1f, 0.14f}}, l.hull, l.glow),
                 12)
            .Banded(kUp, 2.6f, 3.1f, l.trim);
    // A rack is placed by its mouth, so the battery handed to Waist is set forward and up: its box
    // runs from x = -0.15 to 0.21, with its underside close to the battery's origin.
    return body + head + Terraces(l, {4.6f, 0, 1.55f}, {1.3f, 0.8f, 0.18f}, 2) +
           l.Tower({4.9f, 0, 2}, 0.75f) + l.Mast({-2.6f, 0, 0.1f}, {-2.4f, 0, 1.3f}) +
           (hull + arch.At({-2.5f, 0, 0}) + arch.At({2.4f, 0.2f, 0.1f}) + sail +
            l.Rack({-1.4f, 2.4f, -0.35f}, 3, 2, 0.2f, 1).Row(2, {2.2f, 0.15f, 0.05f}) +
            l.Rack({2.8f, 1.75f, 0.7f}, 2, 3, 0.22f, 1.7f) + l.Lamp({7.4f, 3.1f, 3.7f}, 0.3f))
               .Paired() +
           Waist(l, l.Rack({-0.15f, 0, 0.08f}, 2, 1, 0.11f, 0.36f)) + Stern(l) + PlanetBeams(l);
}

// A cathedral of blades round a caged star.
Shape Eclipse()
{
    constexpr Livery l(0x565460, 0x561A44, palette::kMagenta);
    const Shape bow =
        Armoured(Loft(kKeeled,
                      {{-5.4f, 0.3f, 0.35f, -0.4f}, {-3.4f, 1.05f, 1, -0.35f}, {-1.4f, 0.55f, 0.5f, -0.5f}},
                      l.hull),
                 60)
            .Banded(kUp, -0.55f, -0.2f, l.decks)
            .Banded(kAlong, -4.4f, -3.9f, l.trim);
    const Shape tusk =
        Armoured(Loft(kKeeled,
                      {{-3.4f, 0.34f, 0.7f, -1.6f, 1.93f},
                       {-1.8f, 0.5f, 0.8f, -1.55f, 2.4f},
                       {1.5f, 0.4f, 0.55f, -1.3f, 2.7f},
                       {4.2f, 0.25f, 0.3f, -0.8f, 2.4f}},
                      l.hull),
                 30)
            .Banded(kAlong, -2.2f, -1.5f, l.trim)
            .Banded(kAlong, -1.3f, -1.18f, l.glow) +
        Wing({{{-3.6f, 0.7f, -0.6f}, 1.4f, 0.4f}, {{-2.8f, 2, -1.4f}, 1.1f, 0.3f}}, l.decks, l.glow);
    // The hoop is banded while it is still centred on x = 0. After the move to x = 4 a band from
    // -0.2 to 0.2 would miss it.
    const Shape wheel =
        Armoured(Hoop(2.75f, 0.24f, 0.55f, 20, l.hull), 60).Banded(kAlong, -0.2f, 0.2f, l.decks) +
        l.LightRing(2.7f, 0.1f, 20).At({-0.56f, 0, 0});
    const Shape blade = Armoured(Wing({{{-0.2f, 0.9f, 0}, 1.4f, 0.35f},
                                       {{-0.7f, 2.9f, 0}, 1.9f, 0.35f},
                                       {{-2.6f, 4.7f, 0}, 0.4f, 0.08f}},
                                      l.trim, l.glow),
                                 6) +
                        l.Lamp({-2.55f, 4.7f, 0}, 0.28f);
    // The bars pass 1.1 from the axis, clear of the ball's 0.72. A roll of 18 degrees with 72
    // between bars puts them at the same angles as the blades, which start at 90 = 18 + 72. Once
    // moved to x = 3.6 they reach from 2 to 5.2, from the end of the waist into the keep.
    const Shape star =
        Ball(l.glow).Scaled(Vec3(0.72f)) + l.Lamp({}, 2.1f) +
        Bar({{-1.6f, 0.55f, 0}, {-0.7f, 1.1f, 0}, {0.7f, 1.1f, 0}, {1.6f, 0.7f, 0}}, 0.15f, l.hull, 6)
            .Rolled(18)
            .Around(5);
    const Shape keep = Armoured(
        Loft(kKeeled, {{4.9f, 0.9f, 0.9f, 0.2f}, {6, 1.6f, 1.6f, 0.4f}, {8, 1.1f, 1.2f, 0.5f}}, l.hull), 50);
    return bow + l.Eye({-5.45f, 0, -0.4f}, 0.27f) + tusk.Paired() +
           (wheel + blade.Rolled(90).Around(5)).At({4, 0, 0.2f}) + star.At({3.6f, 0, 0.2f}) + keep +
           l.Tower({6.9f, 0, 1.7f}, 0.8f) +
           Wing({{{-3.8f, 0, 0.4f}, 1.6f, 0.3f}, {{-2.2f, 0, 1.9f}, 0.5f, 0.08f}}, l.trim, l.glow) +
           Waist(l, Ball(kSteel).Scaled(Vec3(0.16f)) + l.Lamp(kUp * 0.12f, 0.2f)) + Stern(l) + PlanetBeams(l);
}

// AddFlagships numbers the ships in this order, so Dominion is flagship1. Putting a new one
// anywhere but at the end renames the files of those after it.
constexpr Shape (*kFlagships[])(){Dominion, Cataclysm, Eclipse};

} // namespace

Shape TypicalFlagship()
{
    return Dominion();
}

void AddFlagships(Oven& oven)
{
    int number = 0;
    for (const auto shape : kFlagships) {
        const std::string name = "flagship" + std::to_string(++number);
        // The name and the function are copied, since the loop's own do not last beyond a turn,
        // but the oven is held by reference and has to outlive the batch. The ship is modelled
        // inside, as part of the batch's work.
        oven.AddBatch(name, [=, &oven] {
            PutShieldedShip(oven, name, shape(), {.part = "flagship", .tile = 3.0f, .boxes = 16});
        });
    }
}

} // namespace bake::ships
