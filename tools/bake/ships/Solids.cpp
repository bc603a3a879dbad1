/*
 * Builds solid bodies by laying out rings of points and joining them. Loft, Wing, Lathe, Hoop and
 * Bar each place rings in their own way and hand them to Skin, which makes the sides, caps open
 * ends and turns the faces outward; Block is a Loft and Ball a Lathe. Wing and Lathe then let
 * Heated write a heat into the shade of glowing corners, which Shape::Lit leaves alone. The rings
 * of one body need equally many points in matching order.
 */
#include "tools/bake/ships/Solids.h"

#include <glm/trigonometric.hpp>

#include <algorithm>

namespace bake::ships {

// Each outline is convex, because Occupancy fills an end cap as a fan from its first corner, which
// would spill outside a hollow one.
const Outline kBevelled{{1, -0.6f}, {1, 0.6f},   {0.65f, 1},   {-0.65f, 1},
                        {-1, 0.6f}, {-1, -0.6f}, {-0.65f, -1}, {0.65f, -1}};
const Outline kDecked{{1, -0.25f}, {1, 0.15f},   {0.45f, 1},  {-0.45f, 1},
                      {-1, 0.15f}, {-1, -0.25f}, {-0.5f, -1}, {0.5f, -1}};
const Outline kKeeled{{1, -0.1f},  {0.55f, 0.65f},  {0, 1},  {-0.55f, 0.65f},
                      {-1, -0.1f}, {-0.45f, -0.6f}, {0, -1}, {0.45f, -0.6f}};
const Outline kRounded{{1, 0},  {0.8f, 0.6f},   {0.32f, 1},   {-0.32f, 1}, {-0.8f, 0.6f},
                       {-1, 0}, {-0.8f, -0.6f}, {-0.32f, -1}, {0.32f, -1}, {0.8f, -0.6f}};

namespace {

using Ring = std::vector<Vec3>;
using FinishOf = std::function<Finish(size_t ring, size_t side)>;

constexpr int kMostFacetedSides = 8;
constexpr float kEmberHeat = 0.25f, kRidgeHeat = 1.5f, kCoreHeat = 2.0f;

// Along the chord from the leading edge, and across it.
const Outline kAerofoil{{0, 0}, {0.1f, 0.36f}, {0.68f, 0.5f}, {1, 0}, {0.68f, -0.5f}, {0.1f, -0.36f}};

void TurnInsideOut(Shape& shape)
{
    for (Face& face : shape.faces) {
        std::ranges::reverse(face.corners);
        face.facing = -face.facing;
        for (Corner& corner : face.corners)
            corner.normal = -corner.normal;
    }
}

// Joins rings of equally many points and caps the ends. The faces look outward whichever way the rings run.
Shape Skin(const std::vector<Ring>& rings, const FinishOf& finishOf)
{
    Shape shape;
    const size_t sides = rings[0].size();
    for (size_t ring = 0; ring + 1 < rings.size(); ++ring)
        for (size_t side = 0; side < sides; ++side) {
            const Ring &a = rings[ring], &b = rings[ring + 1];
            const size_t next = (side + 1) % sides;
            shape.faces.push_back(Face::Flat({a[side], a[next], b[next], b[side]}, finishOf(ring, side)));
        }
    // A full Hoop ends where it began, so it gets no caps. Caps take the finish of side 1, which
    // in a Wing is not the leading edge.
    if (Length(rings.front()[0] - rings.back()[0]) > 1e-4f) {
        shape.faces.push_back(Face::Flat({rings[0].rbegin(), rings[0].rend()}, finishOf(0, 1)));
        shape.faces.push_back(Face::Flat(rings.back(), finishOf(rings.size() - 1, 1)));
    }
    shape = shape.Coarse(1e-8f);

    // Sums a pyramid on each face with its tip at the first point, giving three times the signed
    // volume. Below zero, the faces look inward.
    float volume = 0.0f;
    for (const Face& face : shape.faces)
        volume += Dot(face.corners[0].position - rings[0][0], face.facing) * face.Area();
    if (volume < 0.0f)
        TurnInsideOut(shape);
    return shape;
}

Shape Skin(const std::vector<Ring>& rings, const Finish& finish)
{
    return Skin(rings, [&](size_t, size_t) { return finish; });
}

Vec2 OnCircle(int step, int steps)
{
    // The half step puts the middle of a side at angle 0. Four steps give 45, 135, 225 and 315
    // degrees, with the flats at 0.707 of the radius.
    const float angle = 2.0f * kPi * (float(step) + 0.5f) / float(steps);
    return {std::sin(angle), std::cos(angle)};
}

// The direction in which a path runs through one of its points.
Vec3 Heading(const std::vector<Vec3>& path, size_t i)
{
    // Normalizing first keeps a long stretch from outweighing a short one. At either end one
    // stretch is a zero vector, which Normalize must leave harmless.
    return Normalize(Normalize(path[i] - path[i > 0 ? i - 1 : 0]) +
                     Normalize(path[std::min(i + 1, path.size() - 1)] - path[i]));
}

// Gives the glowing corners the heat that `heatAt` finds for them.
Shape Heated(Shape shape, const std::function<float(const Face&, const Vec3&)>& heatAt)
{
    for (Face& face : shape.faces)
        if (face.finish.kind == Finish::Kind::Glowing)
            for (Corner& corner : face.corners)
                corner.shade = heatAt(face, corner.position);
    return shape;
}

void RoundOff(Face& face)
{
    const Vec3 middle = face.corners[0].position + face.corners[2].position;
    // Near 1 on an outer wall, near -1 inside a bore and 0 on a flat end, so a bore's normals
    // point to the axis and an end's along it.
    const float outward = Dot(face.facing, Normalize(Vec3(0, middle.y, middle.z)));
    for (Corner& corner : face.corners)
        corner.normal =
            Normalize(Normalize(corner.position * Vec3(0, 1, 1)) * outward + Vec3(face.facing.x, 0, 0));
}

} // namespace

Shape Loft(const Outline& outline, const std::vector<Section>& sections, const Finish& finish)
{
    std::vector<Ring> rings;
    for (const Section& section : sections) {
        Ring& ring = rings.emplace_back();
        for (const Vec2& point : outline)
            ring.emplace_back(section.x, section.y + point.x * section.halfWidth,
                              section.z + point.y * section.halfHeight);
    }
    return Skin(rings, finish);
}

Shape Wing(const std::vector<Rib>& ribs, const Finish& finish, const Finish& edge)
{
    // Dropping x keeps the sweep out of the heading, so thickness is measured square to both x and
    // the span.
    std::vector<Vec3> span;
    span.reserve(ribs.size());
    for (const Rib& rib : ribs)
        span.push_back(rib.leadingEdge * Vec3(0, 1, 1));

    std::vector<Ring> rings;
    for (size_t i = 0; i < ribs.size(); ++i) {
        const Vec3 across = Cross({1, 0, 0}, Heading(span, i)) * ribs[i].thickness;
        Ring& ring = rings.emplace_back();
        for (const Vec2& point : kAerofoil)
            ring.push_back(ribs[i].leadingEdge + Vec3(point.x * ribs[i].chord, 0, 0) + across * point.y);
    }
    // Sides 0 and 5 meet at the aerofoil's first point, the leading edge, so that point must stay
    // first.
    const auto finishOf = [&](size_t, size_t side) {
        return side == 0 || side + 1 == kAerofoil.size() ? edge : finish;
    };
    // The point {0, 0} adds nothing to a rib's leading edge, so an exact comparison finds those
    // corners.
    return Heated(Skin(rings, finishOf), [&](const Face&, const Vec3& point) {
        return std::ranges::count(ribs, point, &Rib::leadingEdge) > 0 ? kRidgeHeat : kEmberHeat;
    });
}

Shape Wing(const std::vector<Rib>& ribs, const Finish& finish)
{
    return Wing(ribs, finish, finish);
}

Shape Lathe(int sides, const std::vector<Turn>& profile)
{
    std::vector<Ring> rings;
    for (const Turn& turn : profile) {
        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side)
            ring.emplace_back(turn.x, OnCircle(side, sides) * turn.radius);
    }
    // The first turn's finish also covers the front cap; the last one's shows only on the rear
    // cap.
    Shape shape = Skin(rings, [&](size_t ring, size_t) { return profile[ring].finish; });
    if (sides > kMostFacetedSides)
        std::ranges::for_each(shape.faces, RoundOff);

    // A glowing end is white on the axis and cools toward its rim.
    return Heated(shape, [](const Face& face, const Vec3& point) {
        const auto radius = [](const Vec3& p) { return Length(Vec2(p.y, p.z)); };
        float rim = 0.0f;
        for (const Corner& corner : face.corners)
            rim = std::max(rim, radius(corner.position));
        // Walls nearly parallel to the axis get an even 1.2. A disc drawn from the axis runs from
        // 2.0 in the middle to 0.5 at the rim.
        return std::abs(face.facing.x) < 0.1f ? 1.2f
                                              : glm::mix(kCoreHeat, 2 * kEmberHeat, radius(point) / rim);
    });
}

Shape Hoop(float radius, float halfThickness, float halfLength, int steps, const Finish& finish,
           float degrees)
{
    std::vector<Ring> rings;
    // One ring more than steps: at 360 degrees the last falls on the first and closes the hoop.
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::radians(degrees) * float(step) / float(steps);
        const Vec2 outward(std::cos(angle), std::sin(angle));
        Ring& ring = rings.emplace_back();
        for (const Vec2& point : {Vec2(-1, -1), Vec2(1, -1), Vec2(0.7f, 1), Vec2(-0.7f, 1)})
            ring.emplace_back(point.x * halfLength, outward * (radius + point.y * halfThickness));
    }
    return Skin(rings, finish);
}

Shape Block(const Vec3& centre, const Vec3& half, const Finish& finish)
{
    // Smaller than each half extent, so the sections stay in order. Only the -x end narrows: half
    // extents of 0.95, 0.032 and 0.045 give a bevel of 0.0112 and an end of 0.0208 by 0.0338.
    const float bevel = 0.35f * std::min({half.x, half.y, half.z});
    return Loft(kBevelled,
                {{-half.x, half.y - bevel, half.z - bevel},
                 {bevel - half.x, half.y, half.z},
                 {half.x, half.y, half.z}},
                finish)
        .At(centre);
}

Shape Bar(const std::vector<Vec3>& path, float radius, const Finish& finish, int sides)
{
    std::vector<Ring> rings;
    // Carried from point to point so that the rod does not twist at bends. It must not lie along
    // the path, or the cross product vanishes, hence x for a path that starts close to z.
    Vec3 up = std::abs(Heading(path, 0).z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 across = Normalize(Cross(up, Heading(path, i)));
        up = Cross(Heading(path, i), across);
        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side)
            ring.push_back(path[i] +
                           (across * OnCircle(side, sides).x + up * OnCircle(side, sides).y) * radius);
    }
    return Skin(rings, finish);
}

Shape Ball(const Finish& finish)
{
    constexpr int kSteps = 6;
    std::vector<Turn> profile;
    for (int step = 0; step <= kSteps; ++step)
        profile.push_back(
            {-std::cos(kPi * float(step) / kSteps), std::sin(kPi * float(step) / kSteps), finish});
    Shape ball = Lathe(10, profile);
    for (Face& face : ball.faces)
        for (Corner& corner : face.corners) {
            // At radius 1 a point is its own normal. The even shade replaces the heat from Lathe,
            // which varies with the slope.
            corner.normal = corner.position;
            corner.shade = finish.kind == Finish::Kind::Glowing ? kRidgeHeat : 1.0f;
        }
    return ball;
}

Shape Glow(const Vec3& centre, const Vec3& radii, const Vec3& color)
{
    return {{}, {{centre, radii, color}}};
}

} // namespace bake::ships
