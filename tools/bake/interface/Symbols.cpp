/*
 * Draws each sign as a small composition of polygons, boxes, discs and lines about the origin,
 * with y growing downward. The private helpers supply outlines that several signs share, and some
 * public signs are themselves reused, as Rocket is in Swarm and RocketField. Scaling, turning,
 * repeating and mirroring work about the origin, so they come before a part is moved into place.
 */
#include "tools/bake/interface/Symbols.h"

namespace bake::symbol {

namespace {

Shape Shield()
{
    return Shape::Polygon(
        {{0, -13}, {11, -9}, {11, 1}, {7.5f, 8.5f}, {0, 14}, {-7.5f, 8.5f}, {-11, 1}, {-11, -9}});
}

Shape Chevron(float halfWidth, float rise, float thickness)
{
    // The tip is at the origin and the arms drop by `rise`, so a positive rise points the chevron
    // up.
    return Shape::Polygon({{0, 0},
                           {halfWidth, rise},
                           {halfWidth, rise + thickness},
                           {0, thickness},
                           {-halfWidth, rise + thickness},
                           {-halfWidth, rise}});
}

Shape Diamond(float radius)
{
    return Shape::Polygon({{0, -radius}, {radius, 0}, {0, radius}, {-radius, 0}});
}

Shape Dart(float size)
{
    return Shape::Polygon({{0, -size}, {size * 0.85f, size}, {0, size * 0.45f}, {-size * 0.85f, size}});
}

} // namespace

Shape Bolts()
{
    // Growing the thin polygon thickens it and rounds its sharp tips.
    const Shape bolt = Shape::Polygon({{-9, 0}, {4, -2}, {7.5f, 0}, {4, 2}}).Grown(0.7f);
    return bolt.Moved({-3, -6}) | bolt.Moved({6, 0}) | bolt.Moved({-3, 6});
}

Shape Beam()
{
    const Shape muzzle = Shape::Polygon({{0, -9}, {2.2f, 0}, {0, 9}, {-2.2f, 0}}) | Shape::Disc({}, 4.2f);
    return Shape::Box({-8, -1.6f, 22, 3.2f}) | muzzle.Moved({-9, 0}) | Shape::Box({-2, -5.4f, 12, 1.6f}) |
           Shape::Box({-2, 3.8f, 12, 1.6f});
}

Shape Rocket()
{
    return Shape::Polygon({{14, 0},
                           {7, 3.6f},
                           {-3, 3.6f},
                           {-8, 8},
                           {-12, 8},
                           {-9, 0},
                           {-12, -8},
                           {-8, -8},
                           {-3, -3.6f},
                           {7, -3.6f}});
}

Shape Swarm()
{
    // Shrunk before it is moved, or the offsets would shrink too.
    const Shape small = Rocket().Scaled(0.52f);
    return small.Moved({-5, -5.5f}) | small.Moved({7.5f, 0}) | small.Moved({-5, 5.5f});
}

Shape RapidFire()
{
    const Shape chevron = Chevron(9.5f, 6, 4);
    // The steps of 6.7 exceed the thickness of 4, leaving gaps of 2.7 between the chevrons.
    return chevron.Moved({0, -13}) | chevron.Moved({0, -6.3f}) | chevron.Moved({0, 0.4f});
}

Shape Reticle()
{
    // The upper tick runs from -13 to -5.5, right across the ring, and is repeated at every
    // quarter turn.
    return Shape::Ring({}, 8.5f, 2.2f) | Shape::Box({-1.2f, -13, 2.4f, 7.5f}).Repeated(4) |
           Shape::Disc({}, 2.2f);
}

Shape Spanner()
{
    // The slot cuts down to y = -6 from above the disc, which opens the jaws at the top.
    const Shape head = Shape::Disc({0, -7}, 7) - Shape::Box({-2.8f, -16, 5.6f, 10});
    return (head | Shape::Line({{0, -1}, {0, 12}}, 5)).Turned(45);
}

Shape Cross()
{
    return Shape::Box({-4, -12, 8, 24}) | Shape::Box({-12, -4, 24, 8});
}

Shape Skull()
{
    const Shape bone = Shape::Disc({0, -3}, 11) | Shape::Box({-6, 4, 12, 9});
    const Shape holes = Shape::Disc({4.6f, -2}, 3.2f) | Shape::Box({1, 9, 2, 5});
    // The holes are drawn for the right half and mirrored; the nose is already symmetrical.
    return bone - holes.WithMirrorImage() - Shape::Polygon({{0, 2}, {2, 6}, {-2, 6}});
}

Shape ShieldCharge()
{
    const Shape cell = Shape::Box({-8, -10, 16, 22.5f}) | Shape::Box({-3.5f, -13.5f, 7, 4});
    return cell - Shield().Scaled(0.48f).Moved({0, 1.5f});
}

Shape LaserField()
{
    return Shield() -
           Shape::Polygon({{3.5f, -10}, {-6.5f, 1.5f}, {-1, 1.5f}, {-3.5f, 9.5f}, {6.5f, -2.5f}, {1, -2.5f}});
}

Shape RocketField()
{
    // Rocket points right, so a quarter turn anticlockwise makes it point up.
    return Shield() - Rocket().Scaled(0.66f).Turned(-90).Moved({0, -1.5f});
}

Shape TotalField()
{
    // The rim ends 2.2 inside the edge and the core begins at 4, leaving a gap of 1.8.
    return Shield().Rim(2.2f) | Shield().Grown(-4);
}

Shape FastForward()
{
    const Shape triangle = Shape::Polygon({{0, -9}, {12, 0}, {0, 9}});
    return triangle.Moved({-10, 0}) | triangle.Moved({2, 0});
}

Shape Hourglass()
{
    // The bulb's point passes the origin by 1.5, so it overlaps its half-turned copy and forms a
    // neck instead of meeting at a single point.
    const Shape bulb = Shape::Polygon({{-7, -9.5f}, {7, -9.5f}, {6, -6}, {0, 1.5f}, {-6, -6}});
    return (bulb | Shape::Box({-8.5f, -13, 17, 2.3f})).Repeated(2);
}

Shape GunLead()
{
    return Diamond(7).Rim(1.4f);
}

Shape RocketLead()
{
    // One small triangle points at the centre from above; its copies stand 120 degrees apart.
    return Shape::Polygon({{-2, -8}, {2, -8}, {0, -4}}).Repeated(3);
}

Shape FighterArrow()
{
    return Dart(7);
}

Shape DestroyerArrow()
{
    return Chevron(10, 9, 5.5f).Moved({0, -11}) | Chevron(10, 9, 4).Moved({0, -2.5f});
}

Shape FlagshipArrow()
{
    // The gap between outline and core is 4.4 - 2.2 = 2.2, as wide as the outline.
    return Dart(14).Rim(2.2f) | Dart(14).Grown(-4.4f);
}

Shape BonusArrow()
{
    return Chevron(6, 5, 3).Moved({0, -8}) | Shape::Disc({0, 3.5f}, 3.5f);
}

} // namespace bake::symbol
