#include "tools/bake/interface/Symbols.h"

namespace bake::symbol {

namespace {

Shape Shield()
{
    return Shape::Polygon({{0, -14}, {12, -10}, {12, 1}, {8, 9}, {0, 14}, {-8, 9}, {-12, 1}, {-12, -10}});
}

Shape Chevron(float halfWidth, float rise, float thickness)
{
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
    const Shape bolt = Shape::Polygon({{-9, 0}, {5, -2}, {8, 0}, {5, 2}}).Grown(0.4f);
    return bolt.Moved({-4, -5}) | bolt.Moved({5, 0}) | bolt.Moved({-4, 5});
}

Shape Beam()
{
    const Shape muzzle = Shape::Polygon({{0, -7}, {1.6f, 0}, {0, 7}, {-1.6f, 0}}) | Shape::Disc({}, 3.5f);
    return Shape::Box({-8, -1, 22, 2}) | muzzle.Moved({-9, 0}) | Shape::Box({-3, -4, 12, 1}) |
           Shape::Box({-3, 3, 12, 1});
}

Shape Rocket()
{
    return Shape::Polygon(
        {{14, 0}, {7, 3}, {-5, 3}, {-10, 7}, {-13, 7}, {-10, 0}, {-13, -7}, {-10, -7}, {-5, -3}, {7, -3}});
}

Shape Swarm()
{
    const Shape small = Rocket().Scaled(0.5f);
    return small.Moved({-7, -4.5f}) | small.Moved({7, 0}) | small.Moved({-7, 4.5f});
}

Shape RapidFire()
{
    const Shape chevron = Chevron(8, 5, 3.5f);
    return chevron.Moved({0, -10}) | chevron.Moved({0, -4.5f}) | chevron.Moved({0, 1});
}

Shape Reticle()
{
    return Shape::Ring({}, 7, 1.6f) | Shape::Box({-1, -11, 2, 6}).Repeated(4) | Shape::Disc({}, 1.8f);
}

Shape Spanner()
{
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
    return bone - holes.WithMirrorImage() - Shape::Polygon({{0, 2}, {2, 6}, {-2, 6}});
}

Shape ShieldCharge()
{
    return Shield() - Cross().Scaled(0.58f).Moved({0, -1});
}

Shape LaserField()
{
    return Shield().Rim(2) | Shape::Polygon({{3, -9}, {-5, 1}, {-1, 1}, {-3, 8}, {5, -2}, {1, -2}});
}

Shape RocketField()
{
    return Shield().Rim(2) | Rocket().Scaled(0.6f).Turned(-90).Moved({0, -1});
}

Shape TotalField()
{
    return Shield().Rim(2) | Shield().Grown(-4.5f);
}

Shape FastForward()
{
    const Shape triangle = Shape::Polygon({{0, -9}, {12, 0}, {0, 9}});
    return triangle.Moved({-10, 0}) | triangle.Moved({2, 0});
}

Shape Hourglass()
{
    const Shape bulb = Shape::Polygon({{-8, -11}, {8, -11}, {7, -6}, {0, 1}, {-7, -6}});
    return bulb.Rim(1.8f) | bulb.Turned(180) | Shape::Box({-10, -13, 20, 2}).Repeated(2);
}

Shape GunLead()
{
    return Diamond(7).Rim(1.5f) | Shape::Disc({}, 1.3f);
}

Shape RocketLead()
{
    return Shape::Polygon({{-2.8f, -8}, {2.8f, -8}, {0, -2.5f}}).Repeated(3);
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
    return Dart(14).Rim(2.2f) | Dart(14).Grown(-4.4f);
}

Shape BonusArrow()
{
    return Chevron(6, 5, 3).Moved({0, -8}) | Shape::Disc({0, 3.5f}, 3.5f);
}

} // namespace bake::symbol
