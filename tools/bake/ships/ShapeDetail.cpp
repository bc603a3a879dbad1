// The small relief that gives a hull its scale.
#include "tools/bake/kit/Noise.h"
#include "tools/bake/ships/Shape.h"

#include <algorithm>
#include <array>

namespace bake::ships {

namespace {

using Quad = std::array<Vec3, 4>;

// Taken from each side of a plate, so the gap between two tops is twice this.
constexpr float kSeamWidth = 0.045f; // of a plate's size
constexpr float kSeamShade = 0.3f;

// Dice that fall alike for a place and for its mirror image.
Dice DiceAt(const Vec3& place)
{
    // Dropping the signs makes mirrored places agree, and rounding to a grid of 1/61 unit hides
    // most small differences in the sums.
    const glm::ivec3 cell(glm::round(glm::abs(place) * 61.0f));
    return Dice(Hash(cell.x + Hash(cell.y + Hash(cell.z))));
}

// Blends the four corners: u runs from corner 0 to 1, v from corner 0 to 3. The face must have
// four corners.
Vec3 PointOn(const Face& face, float u, float v)
{
    const std::vector<Corner>& c = face.corners;
    return glm::mix(glm::mix(c[0].position, c[1].position, u), glm::mix(c[3].position, c[2].position, u), v);
}

Quad Patch(const Face& face, const Vec2& from, const Vec2& to)
{
    return {PointOn(face, from.x, from.y), PointOn(face, to.x, from.y), PointOn(face, to.x, to.y),
            PointOn(face, from.x, to.y)};
}

// The lengths of a four-sided face through its middle.
Vec2 Span(const Face& face)
{
    return {Length(PointOn(face, 1, 0.5f) - PointOn(face, 0, 0.5f)),
            Length(PointOn(face, 0.5f, 1) - PointOn(face, 0.5f, 0))};
}

bool TakesRelief(const Face& face, float leastSpan)
{
    const bool metal = face.finish.kind == Finish::Kind::Plating || face.finish.kind == Finish::Kind::Windows;
    // The corner count is tested before Span, which reads the fourth corner.
    return metal && face.corners.size() == 4 && std::min(Span(face).x, Span(face).y) > leastSpan;
}

// Raises `top` off a face, with sloping sides down to `foot` that darken and round off as they go.
void AddBoss(Shape& shape, const Face& base, const Quad& foot, const Quad& top, float height, float shade,
             const Finish& finish)
{
    // The middle of one diagonal stands for the centre, from which the rim normals lean outward.
    const Vec3 up = base.facing, middle = (foot[0] + foot[2]) * 0.5f;
    Face lid{{}, up, finish};
    std::vector<Corner> rim;
    for (size_t i = 0; i < 4; ++i) {
        lid.corners.push_back({top[i] + up * height, up, shade});
        rim.push_back({foot[i], Normalize(up * 0.6f + Normalize(foot[i] - middle)), kSeamShade});
    }
    // The sloping sides take the facing of the base and not their own, so the plating pattern runs
    // on over them in the same projection. No floor is made under the boss.
    for (size_t i = 0, next = 1; i < 4; ++i, next = (i + 1) % 4)
        shape.faces.push_back({{rim[i], rim[next], lid.corners[next], lid.corners[i]}, up, finish});
    shape.faces.push_back(lid);
}

void AddPlates(Shape& shape, const Face& face, float size)
{
    // Rounds to the nearest whole number of plates, and at least one. A span of 3.2 with size 1
    // gives three plates, each about 1.07 long.
    const glm::ivec2 count = glm::max(glm::ivec2(Span(face) / size + 0.5f), 1);
    // Patch works in fractions of the face, so the width is divided by the span to come out equal
    // in both directions.
    const Vec2 seam = size * kSeamWidth / Span(face);
    for (int row = 0; row < count.y; ++row)
        for (int column = 0; column < count.x; ++column) {
            const Vec2 from = Vec2(column, row) / Vec2(count), to = Vec2(column + 1, row + 1) / Vec2(count);
            const Quad foot = Patch(face, from, to);
            // The sum of the four corners does not depend on their order, which is reversed in a
            // mirrored face, so both sides of a ship get matching plates.
            Dice dice = DiceAt(foot[0] + foot[1] + foot[2] + foot[3]);
            const float height = size * dice.Between(0.015f, 0.05f);
            const float shade = dice.Chance(0.15f) ? 0.62f : dice.Between(0.88f, 1.12f);
            AddBoss(shape, face, foot, Patch(face, from + seam, to - seam), height, shade, face.finish);
        }
}

} // namespace

Shape Shape::Plated(float size) const
{
    // Starts without faces, because the plates replace the face they cover; a face that takes no
    // relief is passed on whole.
    Shape result{{}, halos};
    for (const Face& face : faces) {
        if (TakesRelief(face, size * 0.25f))
            AddPlates(result, face, size);
        else
            result.faces.push_back(face);
    }
    return result;
}

Shape Shape::Greebled(int count, float size) const
{
    // These point into this shape's own faces. The bosses go into a copy, so the pointers stay
    // valid as that grows.
    std::vector<const Face*> roomy;
    float room = 0.0f;
    for (const Face& face : faces)
        if (TakesRelief(face, size * 1.2f)) {
            roomy.push_back(&face);
            room += face.Area();
        }

    Shape result = *this;
    for (const Face* face : roomy) {
        Dice dice = DiceAt(PointOn(*face, 0.5f, 0.5f));
        // Shares the count out by area and rounds by chance: 2.3 gives two pieces, or three in
        // about three cases out of ten. The total therefore only comes near `count`.
        for (int left = int(float(count) * face->Area() / room + dice.Unit()); left > 0; --left) {
            // Each span is over 1.2 times the size and an extent at most 1.1 times, so a piece
            // always fits on its face. The braces also fix the order of the throws from left to
            // right.
            const Vec2 extent = Vec2{dice.Between(0.3f, 1.1f), dice.Between(0.3f, 1.1f)} * size / Span(*face);
            const Vec2 from = Vec2{dice.Unit(), dice.Unit()} * (1.0f - extent), to = from + extent;
            const float height = size * dice.Between(0.15f, 0.45f), shade = dice.Between(0.5f, 1.25f);
            // Only the paint is passed on, so the kind falls back to Plating and machinery on a
            // windowed wall has no windows.
            AddBoss(result, *face, Patch(*face, from, to),
                    Patch(*face, from + extent * 0.1f, to - extent * 0.1f), height, shade,
                    {face->finish.paint});
        }
    }
    return result;
}

} // namespace bake::ships
