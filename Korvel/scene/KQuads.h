#pragma once

#include "Korvel/core/KMath.h"
#include "platform/Vertex.h"

#include <array>
#include <span>
#include <vector>

// What sprites, beams, particles and clouds share: they are rows of quads, four vertices each, turned to the
// renderer's camera.

// As many as 16-bit indices can reach.
constexpr size_t kMostQuads = 65536 / 4;

// Whether a quad's front is the side from which its corners run clockwise, or the other one.
enum class QuadOrder { Clockwise, Anticlockwise };

// The triangles of the first `count` quads, at most `kMostQuads`.
std::span<const VertexIndex> QuadIndices(QuadOrder order, size_t count);

using QuadCorners = std::array<Vec3, 4>;
using QuadUvs = std::array<Vec2, 4>;

void AppendQuad(std::vector<MeshVertex>& vertices, const QuadCorners& corners, const QuadUvs& uvs,
                Argb colour = kWhite);

// The camera's right and up directions, spun about its line of sight.
struct FacingAxes {
    explicit FacingAxes(float roll);

    // From the bottom left corner to the bottom right, top right and top left.
    QuadCorners Rectangle(const Vec3& centre, const Vec2& halfSize) const;

    Vec3 right;
    Vec3 up;
};

// The unit vector across the line from `from` to `to` that the camera sees at its full length.
Vec3 Sideways(const Vec3& from, const Vec3& to);

// The corners of a strip along that line: the two at `from`, then the two at `to`.
QuadCorners Streak(const Vec3& from, const Vec3& to, float halfWidth);
