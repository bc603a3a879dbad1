#pragma once

#include "Korvel/core/KMath.h"

#include <functional>
#include <vector>

namespace bake {

// An upright rectangle; y grows downward.
struct Rect {
    static Rect Around(const Vec2& centre, float width, float height)
    {
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }
    static Rect Between(const Vec2& low, const Vec2& high)
    {
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
    Vec2 Low() const { return {x, y}; }
    Vec2 High() const { return {Right(), Bottom()}; }
    Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    Rect Grown(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    // Negative inside.
    float DistanceTo(const Vec2& point) const;

    float x, y, width, height;
};

using Path = std::vector<Vec2>;

// The unit vector at an angle. All angles here are in degrees, clockwise from straight up.
Vec2 Bearing(float angle);

// A flat figure, known by the signed distance from any point to its edge, negative inside. That one number
// gives smooth edges at every size, and outlines, glows and cut-outs for a line of arithmetic each.
class Shape {
public:
    static Shape Disc(const Vec2& centre, float radius);
    static Shape Ring(const Vec2& centre, float radius, float width);
    // A piece of a ring about the origin, with square ends.
    static Shape Arc(float radius, float width, float from, float to);
    static Shape Box(const Rect& rect);
    // A box with its top left and bottom right corners cut off.
    static Shape Chamfered(const Rect& rect, float cut);
    static Shape Polygon(const Path& corners);
    // Closed contours; one that runs against the contour around it is a hole.
    static Shape Contours(const std::vector<Path>& contours);
    // An open line with round ends.
    static Shape Line(const Path& points, float width);
    static Shape Union(std::vector<Shape> shapes);

    Shape operator|(const Shape& other) const { return Union({*this, other}); }
    Shape operator&(const Shape& other) const;
    Shape operator-(const Shape& other) const;

    Shape Grown(float by) const;
    // A band of this width just inside the edge.
    Shape Rim(float width) const;
    Shape Moved(const Vec2& by) const;
    // These four work about the origin.
    Shape Scaled(float factor) const;
    Shape Turned(float angle) const;
    Shape Repeated(int count) const;
    Shape WithMirrorImage() const;

    float DistanceTo(const Vec2& point) const { return distance(point); }
    const Rect& Bounds() const { return bounds; }

private:
    Shape(const Rect& bounds, std::function<float(Vec2)> distance)
        : bounds(bounds), distance(std::move(distance))
    {
    }

    Rect bounds;
    std::function<float(Vec2)> distance;
};

} // namespace bake
