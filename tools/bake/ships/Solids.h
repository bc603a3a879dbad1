#pragma once

#include "tools/bake/ships/Shape.h"

// The closed bodies that everything is built from.
namespace bake::ships {

// A cross-section within -1..1, across and up.
using Outline = std::vector<Vec2>;

extern const Outline kBevelled; // a rectangle with its corners cut
extern const Outline kDecked;   // a flat deck on sloping shoulders, over a narrower belly
extern const Outline kKeeled;   // a ridge above and below, and a sharp chine on each side
extern const Outline kRounded;

struct Section {
    float x;
    float halfWidth;
    float halfHeight;
    float z = 0.0f;
    float y = 0.0f;
};

// A hull drawn through sections along x.
Shape Loft(const Outline& outline, const std::vector<Section>& sections, const Finish& finish);

struct Rib {
    Vec3 leadingEdge;
    float chord; // back along +x
    float thickness;
};

// A wing, fin or pylon from its root outward; it may bend any way. `edge` finishes its leading edge.
Shape Wing(const std::vector<Rib>& ribs, const Finish& finish, const Finish& edge);
Shape Wing(const std::vector<Rib>& ribs, const Finish& finish);

struct Turn {
    float x;
    float radius;
    Finish finish; // from here to the next
};

// A body turned about the x axis. With more than eight sides it is lit as if round.
Shape Lathe(int sides, const std::vector<Turn>& profile);
// A ring about the x axis, or the part of one that runs `degrees` from +y toward +z.
Shape Hoop(float radius, float halfThickness, float halfLength, int steps, const Finish& finish,
           float degrees = 360.0f);
// A box with bevelled edges.
Shape Block(const Vec3& centre, const Vec3& halfExtent, const Finish& finish);
// A rod, girder or strip light through the points.
Shape Bar(const std::vector<Vec3>& path, float radius, const Finish& finish, int sides = 4);
// Smooth, with a radius of 1.
Shape Ball(const Finish& finish);
Shape Glow(const Vec3& centre, const Vec3& radii, const Vec3& color);

} // namespace bake::ships
