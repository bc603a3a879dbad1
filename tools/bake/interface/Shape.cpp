/*
 * Builds figures as pairs of a bounding rectangle and a function that gives the signed distance to
 * the edge. The factories write that function from geometry; the operators and modifiers wrap the
 * functions of existing shapes in new ones, holding copies, so a shape never depends on the ones
 * it was made from. Moving, scaling or turning a figure means applying the opposite change to the
 * point asked about. The bounds may be loose but must enclose the figure, because Union relies on
 * them to skip members.
 */
#include "tools/bake/interface/Shape.h"

#include <algorithm>

namespace bake {

namespace {

// Contours and Line start from this as a squared distance, so the distance they find to an edge is
// at most 1000.
constexpr float kFar = 1e6f;

Rect BoundsOf(const Path& points)
{
    if (points.empty())
        return {};
    Vec2 low = points.front(), high = low;
    for (const Vec2& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::Between(low, high);
}

float SquaredDistanceToSegment(const Vec2& point, const Vec2& a, const Vec2& b)
{
    const Vec2 along = b - a, offset = point - a;
    // Clamping keeps the nearest point on the segment: from (0, 0) to (10, 0), the point (13, 4)
    // gives t = 1.3, cut to 1, and a squared distance of 25. The tiny minimum avoids dividing by
    // zero when both ends coincide.
    const float t = std::clamp(Dot(offset, along) / std::max(Dot(along, along), 1e-9f), 0.0f, 1.0f);
    const Vec2 gap = offset - t * along;
    return Dot(gap, gap);
}

// What the edge from a to b adds to the number of times a contour winds round the point.
int Winding(const Vec2& point, const Vec2& a, const Vec2& b)
{
    // An end level with the point counts as above it, so a corner shared by two edges is not
    // counted twice. Level edges also leave here, which keeps the division below from being by
    // zero.
    if ((a.y <= point.y) == (b.y <= point.y))
        return 0;
    const float crossing = a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x);
    // Only crossings to the right of the point count, downward edges as 1 and upward ones as -1.
    return crossing <= point.x ? 0 : b.y > a.y ? 1 : -1;
}

// Turns a point as far as `bearing` is turned from straight up.
Vec2 Turn(const Vec2& point, const Vec2& bearing)
{
    return point.x * Vec2(-bearing.y, bearing.x) - point.y * bearing;
}

} // namespace

float Rect::DistanceTo(const Vec2& point) const
{
    const Vec2 outside = glm::max(Low() - point, point - High());
    // The first term is the distance when outside, the second when inside. In a 10 by 10 box at
    // the origin, (13, 14) gives 5 + 0 and (4, 5) gives 0 - 4.
    return Length(glm::max(outside, 0.0f)) + std::min(std::max(outside.x, outside.y), 0.0f);
}

Vec2 Bearing(float angle)
{
    const float radians = angle * kPi / 180.0f;
    return {std::sin(radians), -std::cos(radians)};
}

Shape Shape::Disc(const Vec2& centre, float radius)
{
    return {Rect::Around(centre, 2 * radius, 2 * radius),
            [=](Vec2 p) { return Length(p - centre) - radius; }};
}

Shape Shape::Ring(const Vec2& centre, float radius, float width)
{
    // Rim lies inside the edge, so the disc is half a width larger to centre the band on the
    // radius.
    return Disc(centre, radius + width / 2).Rim(width);
}

Shape Shape::Arc(float radius, float width, float from, float to)
{
    // The arc's middle is turned to straight up, so that folding x leaves a single end to deal
    // with. From 30 to 90, the middle is 60 and the end lies 30 from it.
    const Vec2 upright = Bearing(-(from + to) / 2), end = Bearing(std::abs(to - from) / 2);
    const Vec2 pastEnd(-end.y, end.x);
    return {Ring({}, radius, width).bounds, [=](Vec2 p) {
                p = Turn(p, upright);
                p.x = std::abs(p.x);
                const float past = Dot(p, pastEnd);
                if (past <= 0.0f)
                    return std::max(std::abs(Length(p) - radius) - width / 2, past);
                // Beyond the end, the nearest point lies on the straight cut across the band.
                return Length(Vec2(past, std::max(std::abs(Dot(p, end) - radius) - width / 2, 0.0f)));
            }};
}

Shape Shape::Box(const Rect& rect)
{
    return {rect, [=](Vec2 p) { return rect.DistanceTo(p); }};
}

Shape Shape::Chamfered(const Rect& rect, float cut)
{
    const float right = rect.Right(), bottom = rect.Bottom();
    return Polygon({{rect.x + cut, rect.y},
                    {right, rect.y},
                    {right, bottom - cut},
                    {right - cut, bottom},
                    {rect.x, bottom},
                    {rect.x, rect.y + cut}});
}

Shape Shape::Polygon(const Path& corners)
{
    return Contours({corners});
}

Shape Shape::Contours(const std::vector<Path>& contours)
{
    Path all;
    for (const Path& contour : contours)
        all.insert(all.end(), contour.begin(), contour.end());
    return {BoundsOf(all), [=](Vec2 p) {
                float nearest = kFar;
                int winding = 0;
                for (const Path& contour : contours)
                    for (size_t i = 0, last = contour.size() - 1; i < contour.size(); last = i++) {
                        // `last` starts at the final corner, so the closing edge is included
                        // without repeating the first corner. An empty contour never enters the
                        // loop.
                        nearest = std::min(nearest, SquaredDistanceToSegment(p, contour[last], contour[i]));
                        winding += Winding(p, contour[last], contour[i]);
                    }
                // A hole's winding cancels that of the contour around it, giving 0, which counts
                // as outside.
                return winding == 0 ? std::sqrt(nearest) : -std::sqrt(nearest);
            }};
}

Shape Shape::Line(const Path& points, float width)
{
    return {BoundsOf(points).Grown(width / 2), [=](Vec2 p) {
                float nearest = kFar;
                for (size_t i = 1; i < points.size(); ++i)
                    nearest = std::min(nearest, SquaredDistanceToSegment(p, points[i - 1], points[i]));
                return std::sqrt(nearest) - width / 2;
            }};
}

Shape Shape::Union(std::vector<Shape> shapes)
{
    Path corners;
    for (const Shape& shape : shapes)
        corners.insert(corners.end(), {shape.bounds.Low(), shape.bounds.High()});
    // A line of text is a union of many: begin with the likeliest, and skip whatever cannot be nearer.
    return {BoundsOf(corners), [shapes = std::move(shapes)](Vec2 p) {
                const auto atLeast = [&](const Shape& shape) { return shape.bounds.DistanceTo(p); };
                const auto likeliest = std::ranges::min_element(shapes, {}, atLeast);
                // With no shapes `likeliest` is the end iterator and must not be dereferenced.
                float nearest = shapes.empty() ? kFar : likeliest->distance(p);
                for (const Shape& shape : shapes)
                    if (&shape != &*likeliest && atLeast(shape) < nearest)
                        nearest = std::min(nearest, shape.distance(p));
                return nearest;
            }};
}

Shape Shape::operator&(const Shape& other) const
{
    // A point is inside only if both distances are negative: -3 and 2 give 2. The left bounds
    // still enclose what remains.
    return {bounds, [a = distance, b = other.distance](Vec2 p) { return std::max(a(p), b(p)); }};
}

Shape Shape::operator-(const Shape& other) const
{
    return {bounds, [a = distance, b = other.distance](Vec2 p) { return std::max(a(p), -b(p)); }};
}

Shape Shape::Grown(float by) const
{
    return {bounds.Grown(by), [by, inner = distance](Vec2 p) { return inner(p) - by; }};
}

Shape Shape::Rim(float width) const
{
    // The band covers inner distances from -width to 0. For width 2, -1 gives -1 in its middle,
    // while 0 and -2 both give 0 at its edges.
    return {bounds,
            [half = width / 2, inner = distance](Vec2 p) { return std::abs(inner(p) + half) - half; }};
}

Shape Shape::Moved(const Vec2& by) const
{
    return {Rect::Between(bounds.Low() + by, bounds.High() + by),
            [by, inner = distance](Vec2 p) { return inner(p - by); }};
}

Shape Shape::Scaled(float factor) const
{
    // Multiplying the result by the factor keeps it a true distance in the new size, so later rims
    // and growth are not scaled. The factor must be above zero.
    return {Rect::Between(bounds.Low() * factor, bounds.High() * factor),
            [factor, inner = distance](Vec2 p) { return inner(p / factor) * factor; }};
}

Shape Shape::Turned(float angle) const
{
    // All four corners are needed, since any of them may become an extreme after turning.
    Path corners{bounds.Low(), bounds.High(), {bounds.x, bounds.Bottom()}, {bounds.Right(), bounds.y}};
    for (Vec2& corner : corners)
        corner = Turn(corner, Bearing(angle));
    return {BoundsOf(corners),
            [back = Bearing(-angle), inner = distance](Vec2 p) { return inner(Turn(p, back)); }};
}

Shape Shape::Repeated(int count) const
{
    std::vector<Shape> copies;
    copies.reserve(count);
    for (int i = 0; i < count; ++i)
        copies.push_back(Turned(360.0f * float(i) / float(count)));
    return Union(std::move(copies));
}

Shape Shape::WithMirrorImage() const
{
    return *this |
           Shape({-bounds.Right(), bounds.y, bounds.width, bounds.height}, [inner = distance](Vec2 p) {
               return inner({-p.x, p.y});
           });
}

} // namespace bake
