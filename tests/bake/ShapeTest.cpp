/*
 * Checks the shapes that ships are built from. The first test makes the same cube in several ways
 * and compares signed volumes, a single number that shows both gaps and faces turned inward. The
 * second covers a destroyer with a few boxes and checks that they hold points from each face yet
 * take up much less room than its bounds.
 */
#include "tools/bake/ships/Models.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bake::ships {
namespace {

// Positive when the triangles of a closed mesh face outward.
float Volume(const Mesh& mesh)
{
    float volume = 0.0f;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto at = [&](size_t corner) { return mesh.vertices[mesh.indices[i + corner]].position; };
        // The signed volume of the tetrahedron between the triangle and the origin. For a closed
        // mesh the parts outside it cancel, so it need not surround the origin: the cube below
        // lies between 4 and 6.
        volume += Dot(at(0), Cross(at(1), at(2))) / 6.0f;
    }
    return volume;
}

TEST(Shape, StaysClosedAndFacesOutwardHoweverItIsMade)
{
    // A square of 2 by 2, drawn out from 4 to 6, gives the volume of 8 expected of every variant.
    const Outline square{{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    const Shape cube = Loft(square, {{4, 1, 1}, {6, 1, 1}}, kMachinery);
    // Lofting backward or mirroring would give -8 if the winding were not turned to match. Banding
    // splits faces without moving the surface, also where the cuts at 4 and 6 fall exactly on the
    // cube's ends.
    const std::pair<const char*, Shape> cubes[]{
        {"plain", cube},
        {"lofted backward", Loft(square, {{6, 1, 1}, {4, 1, 1}}, kMachinery)},
        {"mirrored", cube.Scaled({1, -1, 1})},
        {"banded", cube.Banded({1, 1, 0}, 4.5f, 5.0f, kSteel)},
        {"banded along its edges", cube.Banded(kAlong, 4.0f, 6.0f, kSteel)},
    };
    for (const auto& [name, shape] : cubes)
        EXPECT_NEAR(Volume(shape.Surfaces(1.0f)), 8.0f, 1e-3f) << name;
}

TEST(Shape, HuggingBoxesHoldTheWholeHullAndLeaveMostOfItsBoundsOut)
{
    const Shape ship = TypicalDestroyer();
    const std::vector<Box> boxes = ship.HuggingBoxes(8);
    const auto held = [&](const Vec3& point) {
        return std::ranges::any_of(boxes, [&](const Box& box) {
            // The small margin lets points on a box's surface count as inside despite rounding.
            return glm::all(glm::lessThanEqual(glm::abs(point - box.centre), box.halfExtent + 1e-3f));
        });
    };
    for (const Face& face : ship.faces) {
        ASSERT_TRUE(held(face.corners[0].position));
        ASSERT_TRUE(held((face.corners[0].position + face.corners[2].position) * 0.5f));
    }

    // The product of half extents is an eighth of the volume, which does not matter as both sides
    // of the comparison use it. Where boxes overlap, the room is counted twice, so the sum is
    // never too low.
    const auto size = [](const Box& box) { return box.halfExtent.x * box.halfExtent.y * box.halfExtent.z; };
    float taken = 0.0f;
    for (const Box& box : boxes)
        taken += size(box);
    EXPECT_LT(taken, size(ship.Bounds()) * 0.5f);
}

} // namespace
} // namespace bake::ships
