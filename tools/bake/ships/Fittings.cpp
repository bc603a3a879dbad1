/*
 * Builds the engines, guns, towers and lights that ships are put together from, in the finishes of
 * one Livery. Forward is -x and up is z. A part is usually modelled round its own origin and moved
 * to the caller's place as the last step. Round parts are turned from a profile of distance along
 * x and radius, drawn in unit size and stretched by Fitted; box-like ones take their measures
 * straight from the arguments.
 */
#include "tools/bake/ships/Fittings.h"

namespace bake::ships {

namespace {

// Stretches a fitting drawn one unit long and one in radius.
Shape Fitted(const Shape& unit, const Vec3& place, float radius, float length)
{
    // Scaling comes before moving, so that x = 0 of the profile lands exactly on the place. The
    // other way round would stretch the place too.
    return unit.Scaled({length, radius, radius}).At(place);
}

} // namespace

// Lies ahead of its nozzle: the profile runs from the intake's lip at -1 to the rim at 0, so an
// engine 4.2 long with its nozzle at x = 9.3 starts at 5.1. The radius is nominal, as the cowl
// swells to 1.08 of it.
Shape Livery::Engine(const Vec3& nozzle, float radius, float length) const
{
    const Shape nacelle = Lathe(10, {{-0.93f, 0, glow},
                                     {-0.93f, 0.62f, kSoot},
                                     {-1, 0.72f, kSteel},
                                     {-0.99f, 0.88f, trim},
                                     {-0.82f, 1.08f, hull},
                                     {-0.36f, 1.08f, kMachinery},
                                     {-0.3f, 0.8f, kMachinery},
                                     {-0.2f, 0.8f, kSteel},
                                     {-0.14f, 1.04f, kSteel},
                                     {0, 0.9f, kSoot},
                                     {-0.03f, 0.76f, glow},
                                     {-0.08f, 0, glow}});
    return Fitted(nacelle, nozzle, radius, length);
}

Shape Livery::Thruster(const Vec3& nozzle, float radius, float length) const
{
    const Shape nacelle = Lathe(8, {{-0.95f, 0, glow},
                                    {-1, 0.75f, trim},
                                    {-0.82f, 1.1f, hull},
                                    {-0.25f, 1.1f, kSteel},
                                    {0, 0.85f, glow},
                                    {-0.08f, 0, glow}});
    return Fitted(nacelle, nozzle, radius, length);
}

Shape Livery::Cannon(const Vec3& muzzle, float radius, float length) const
{
    // Unlike an engine, a gun runs back from its origin, so a longer one grows into the ship and
    // leaves the muzzle in place.
    const Shape gun = Lathe(6, {{0.01f, 0, glow},
                                {0, 0.7f, kMachinery},
                                {0.14f, 0.8f, kSteel},
                                {0.15f, 0.5f, kSteel},
                                {0.5f, 0.55f, trim},
                                {0.56f, 1.2f, hull},
                                {1, 1.15f, kMachinery}});
    return Fitted(gun, muzzle, radius, length);
}

Shape Livery::Projector(const Vec3& muzzle, float radius, float length) const
{
    const Shape gun = Lathe(6, {{0, 0.1f, glow},
                                {0.08f, 0.7f, kSteel},
                                {0.1f, 1.05f, kMachinery},
                                {0.22f, 0.7f, glow},
                                {0.26f, 0.7f, kMachinery},
                                {0.33f, 1.1f, kMachinery},
                                {0.39f, 0.7f, glow},
                                {0.43f, 0.7f, trim},
                                {0.54f, 1.3f, hull},
                                {1, 1.15f, kMachinery}});
    // The lamp is added after the stretching and so keeps its shape whatever the length: a radius
    // of 0.22 gives a lamp of 0.484.
    return Fitted(gun, muzzle, radius, length) + Lamp(muzzle, radius * 2.2f);
}

Shape Livery::Tube(const Vec3& mouth, float radius, float length) const
{
    // The warhead's nose starts 0.02 ahead of the mouth, falls back to a groove at 0.07, and the
    // profile then comes forward again to the lip at 0. That step back in x parts the warhead from
    // the tube.
    const Shape tube = Lathe(8, {{-0.02f, 0.05f, glow},
                                 {0.07f, 0.62f, kSoot},
                                 {0, 0.85f, kSteel},
                                 {0.03f, 1.05f, trim},
                                 {0.22f, 1.05f, hull},
                                 {0.85f, 1, kMachinery},
                                 {1, 0.6f, kMachinery}});
    return Fitted(tube, mouth, radius, length);
}

Shape Livery::Rack(const Vec3& mouth, int columns, int rows, float cell, float length) const
{
    const Vec2 half = Vec2(columns, rows) * cell * 0.5f;
    const Shape warhead =
        Lathe(5, {{-0.45f * cell, 0, glow}, {-0.15f * cell, 0.28f * cell, kSoot}, {0, 0.44f * cell, kSoot}});
    // The first centre is half a cell in from the corner, which centres the grid on the mouth: 3
    // columns of 0.2 start at 0.1 - 0.3 = -0.2 and go on to 0 and 0.2.
    const Shape warheads =
        warhead.At({0, cell * 0.5f - half}).Row(columns, kAcross * cell).Row(rows, kUp * cell);
    // Starts at x = 0, where the warheads end, so that they stand out of its front face. The band
    // is measured from the mouth and has to be laid before the box is moved.
    const Shape box = Block({length / 2, 0, 0}, {length / 2, half + cell * 0.3f}, hull)
                          .Plated(length * 0.6f)
                          .Banded(kAlong, length * 0.12f, length * 0.3f, trim);
    return (box + warheads).At(mouth);
}

Shape Livery::Turret(const Vec3& foot, float size) const
{
    // The lathe turns about x, so the ring has to be aimed up. It reaches 0.3 below the foot, to
    // sink into the deck.
    const Shape ring = Lathe(8, {{-0.3f, 0.75f, kMachinery}, {0.4f, 1, kMachinery}}).Aimed(kUp);
    const Shape house = Loft(
        kDecked, {{-0.8f, 0.55f, 0.2f, 0.5f}, {-0.3f, 0.8f, 0.36f, 0.6f}, {0.9f, 0.65f, 0.3f, 0.6f}}, trim);
    const Shape barrels = Bar({{-2.1f, 0.28f, 0.72f}, {-0.5f, 0.28f, 0.56f}}, 0.11f, kSteel).Paired();
    return (ring + house + barrels).Scaled(Vec3(size)).At(foot);
}

Shape Livery::Tower(const Vec3& foot, float size) const
{
    const Shape stem = Wing({{{-0.9f, 0, -0.3f}, 2.1f, 0.9f}, {{-0.35f, 0, 0.95f}, 1.15f, 0.55f}}, decks);
    const Shape bridge =
        Loft(kDecked, {{-0.8f, 0.5f, 0.13f, 1}, {-0.4f, 0.85f, 0.24f, 1.05f}, {0.7f, 0.65f, 0.2f, 1.05f}},
             hull)
            .Banded(kUp, 1.02f, 1.09f, glow);
    const Shape masts = Mast({0.3f, 0.2f, 1.2f}, {0.45f, 0.2f, 2.2f}) +
                        Bar({{0.4f, -0.25f, 1.2f}, {0.5f, -0.25f, 1.8f}}, 0.025f, kSteel);
    return (stem + bridge + masts).Scaled(Vec3(size)).At(foot);
}

Shape Livery::Hangar(const Vec3& mouth, float halfWidth, float halfHeight, float length) const
{
    // halfWidth has to be larger than this, or the opening inside the frame has no width left.
    const float lip = halfHeight * 0.3f;
    // The sections run from inside the bay forward to the mouth and then back along the outside,
    // which gives the frame an inner wall. A half height of 0.28 makes the lip 0.084 and leaves an
    // opening 0.196 in half height.
    const Shape bay = Loft(kBevelled,
                           {{lip * 2, halfWidth - lip, halfHeight - lip},
                            {0, halfWidth - lip, halfHeight - lip},
                            {lip, halfWidth, halfHeight},
                            {length, halfWidth, halfHeight}},
                           kMachinery);
    // Its front is at 1.5 lips and the inner wall ends at 2, so the light closes the bay without a
    // gap.
    const Shape light = Block({lip * 2, 0, 0}, {lip * 0.5f, halfWidth - lip, halfHeight - lip}, glow);
    const Shape posts =
        Bar({{lip, halfWidth * 0.3f, -halfHeight * 0.8f}, {lip, halfWidth * 0.3f, halfHeight * 0.8f}},
            lip * 0.5f, kMachinery)
            .Paired();
    return (bay + light + posts +
            Glow({}, Vec3(halfHeight, halfWidth, halfHeight) * 1.9f, glow.paint * 0.45f))
        .At(mouth);
}

Shape Livery::Vent(const Vec3& centre, float halfLength, float halfWidth, int slats) const
{
    // The first and last slats lie on the ends of the bed, so there is one gap fewer than slats,
    // and at least two slats are needed. A half length of 0.7 with 7 slats gives 1.4 / 6, about
    // 0.233.
    const float pitch = 2.0f * halfLength / float(slats - 1);
    const Face bed = Face::Flat({{-halfLength, -halfWidth, 0},
                                 {halfLength, -halfWidth, 0},
                                 {halfLength, halfWidth, 0},
                                 {-halfLength, halfWidth, 0}},
                                glow);
    const Shape slat = Bar({{-halfLength, -halfWidth * 1.15f, 0}, {-halfLength, halfWidth * 1.15f, 0}},
                           pitch * 0.42f, kMachinery);
    return (Shape{{bed}} + slat.Row(slats, kAlong * pitch)).At(centre);
}

Shape Livery::Eye(const Vec3& centre, float radius) const
{
    const Shape eye =
        Lathe(8, {{-0.45f, 0, glow}, {0, 0.95f, kSoot}, {-0.2f, 1.3f, kSteel}, {1.2f, 1.45f, kMachinery}});
    return Fitted(eye, centre, radius, radius) + Lamp(centre, radius * 3.0f);
}

Shape Livery::LightRing(float radius, float halfWidth, int strips) const
{
    // The strips are sides of a regular polygon with its corners on the radius, cut to 0.8 of
    // their length to leave gaps. For a radius of 2.7 and 20 strips the half step is 9 degrees,
    // the inset 2.667 and the half length 0.338.
    const float halfStep = kPi / float(strips), inset = radius * std::cos(halfStep),
                halfLength = radius * std::sin(halfStep) * 0.8f;
    // A ridge, hot along its crest like the leading edge of a wing.
    Face slope = Face::Flat({{-halfWidth, 0, -halfLength},
                             {-halfWidth, 0, halfLength},
                             {0, halfWidth, halfLength},
                             {0, halfWidth, -halfLength}},
                            glow);
    for (Corner& corner : slope.corners)
        corner.shade = corner.position.x < 0.0f ? 1.6f : 0.4f;
    // The slope is mirrored about y = 0 to make the ridge, so this has to come before the move out
    // to the ring.
    const Shape strip = Shape{{slope}}.Paired().At(kAcross * inset);
    return strip.Rolled(180.0f / float(strips)).Around(strips);
}

Shape Livery::Mast(const Vec3& foot, const Vec3& tip) const
{
    const float height = Length(tip - foot);
    // Thicknesses and lamp go by the height, so a mast keeps its proportions at different sizes.
    return Bar({foot, glm::mix(foot, tip, 0.45f)}, height * 0.045f, kMachinery) +
           Bar({foot, tip}, height * 0.018f, kSteel) + Lamp(tip, height * 0.16f);
}

Shape Livery::Lamp(const Vec3& centre, float radius) const
{
    return Glow(centre, Vec3(radius), glow.paint);
}

} // namespace bake::ships
