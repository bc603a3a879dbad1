/*
 * Builds the corners, vertices and indices of camera-facing quads. Corners come from `FacingAxes`
 * or `Streak`, `AppendQuad` stores them four at a time, and `QuadIndices` supplies triangles that
 * take the first quad to start at vertex 0. The axes and `Sideways` read the renderer's current
 * view, so their results go stale when the camera moves.
 */
#include "Korvel/scene/KQuads.h"

#include "Korvel/render/KGraphics.h"

namespace {

using QuadPattern = std::array<VertexIndex, 6>;

// The last index is 4 * 16383 + 3 = 65535, the highest that 16 bits hold.
std::vector<VertexIndex> Repeat(const QuadPattern& pattern)
{
    std::vector<VertexIndex> indices;
    indices.reserve(kMostQuads * pattern.size());
    for (size_t quad = 0; quad < kMostQuads; ++quad)
        for (const VertexIndex corner : pattern)
            indices.push_back(static_cast<VertexIndex>(4 * quad + corner));
    return indices;
}

} // namespace

std::span<const VertexIndex> QuadIndices(QuadOrder order, size_t count)
{
    // Both tables are built on the first call and kept, so the returned spans stay valid.
    static const std::vector<VertexIndex> clockwise = Repeat({0, 1, 2, 0, 2, 3});
    static const std::vector<VertexIndex> anticlockwise = Repeat({0, 2, 1, 0, 3, 2});
    return std::span(order == QuadOrder::Clockwise ? clockwise : anticlockwise).first(count * 6);
}

void AppendQuad(std::vector<MeshVertex>& vertices, const QuadCorners& corners, const QuadUvs& uvs,
                Argb colour)
{
    for (size_t i = 0; i < corners.size(); ++i)
        vertices.push_back({.position = corners[i], .diffuse = colour, .uv = uvs[i]});
}

FacingAxes::FacingAxes(float roll)
{
    const float sine = std::sin(roll), cosine = std::cos(roll);
    right = renderer.inverseView.TransformDirection({cosine, sine, 0.0f});
    up = renderer.inverseView.TransformDirection({-sine, cosine, 0.0f});
}

QuadCorners FacingAxes::Rectangle(const Vec3& centre, const Vec2& halfSize) const
{
    const Vec3 x = right * halfSize.x, y = up * halfSize.y;
    return {centre - x - y, centre + x - y, centre + x + y, centre - x + y};
}

Vec3 Sideways(const Vec3& from, const Vec3& to)
{
    return Normalize(Cross(from - renderer.eye, to - from));
}

QuadCorners Streak(const Vec3& from, const Vec3& to, float halfWidth)
{
    const Vec3 side = Sideways(from, to) * halfWidth;
    return {from - side, from + side, to + side, to - side};
}
