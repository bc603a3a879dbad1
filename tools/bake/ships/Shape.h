#pragma once

#include "tools/bake/kit/Mesh.h"

namespace bake::ships {

// What a surface is made of.
struct Finish {
    enum class Kind { Plating, Windows, Polished, Glowing };

    Vec3 paint;
    Kind kind = Kind::Plating;
};

struct Corner {
    Vec3 position;
    Vec3 normal;
    float shade = 1.0f; // darkens paint in seams and crevices; of a glow it is the heat, white at 2
    Vec3 spill{0.0f};   // light from the ship's own lamps
};

// A convex polygon.
struct Face {
    // A face that is lit as one plane.
    static Face Flat(const std::vector<Vec3>& points, const Finish& finish);

    float Area() const;
    // What lies on the side of the plane where `Dot(normal, p) <= offset`; without corners if nothing does.
    Face Clipped(const Vec3& normal, float offset) const;

    std::vector<Corner> corners;
    Vec3 facing; // the plating is projected along the axis nearest to this
    Finish finish;
};

// A soft ball of light, stretched along the axes.
struct Halo {
    Vec3 centre;
    Vec3 radii;
    Vec3 color;
    bool beacon = false; // seen only from far away
};

// A model or a piece of one. Shapes are values: each operation gives a new one, and `+` puts two together, so
// a ship reads as a sum of pieces. Ships lie along x with the nose toward -x and up along +z.
struct Shape {
    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape sum, const Shape& other) { return std::move(sum += other); }

    Shape Transformed(const Matrix& transform) const;
    Shape At(const Vec3& offset) const { return Transformed(Matrix::Translation(offset)); }
    Shape Scaled(const Vec3& factors) const { return Transformed(Matrix::Scaling(factors)); }
    // Turned about the long axis, from +y toward +z.
    Shape Rolled(float degrees) const;
    // Turned so that what pointed along -x points along `direction`.
    Shape Aimed(const Vec3& direction) const;

    // Itself and its mirror image on the other side.
    Shape Paired() const;
    // Copies spread evenly round the long axis.
    Shape Around(int count) const;
    Shape Row(int count, const Vec3& step) const;

    // Breaks the four-sided faces into raised armour plates about `size` long, with dark seams between.
    Shape Plated(float size) const;
    // Strews machinery about `size` long over the faces that have room for it.
    Shape Greebled(int count, float size) const;
    // Refinishes the slab where `Dot(across, p)` lies between `from` and `to`. What glows keeps glowing.
    Shape Banded(const Vec3& across, float from, float to, const Finish& finish) const;
    // Only the faces of at least this area, without the halos.
    Shape Coarse(float leastArea) const;
    // What lies inside the box, without the halos.
    Shape Cropped(const Box& box) const;

    // Darkens the crevices and lets the lamps shine on the hull. The last step, once the model is whole.
    Shape Lit() const;

    // With a haze in the colour of its lamps, by which a small ship is found when it is a few pixels wide.
    Shape WithBeacon() const;

    Box Bounds() const;
    // Axis-aligned boxes that together enclose the faces as tightly as that many can.
    std::vector<Box> HuggingBoxes(int count) const;

    // The plating repeats every `tile` units; the rest of each vertex is as hull.fx describes it.
    Mesh Surfaces(float tile) const;
    Mesh Halos() const;

    std::vector<Face> faces;
    std::vector<Halo> halos{};
};

} // namespace bake::ships
