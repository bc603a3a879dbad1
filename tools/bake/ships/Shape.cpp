/*
 * Builds, moves, recolours and joins shapes, and turns them into meshes. A shape is a list of
 * convex faces plus a list of halos; operations such as Transformed and Banded work on a copy, so
 * calls can be chained without changing their source. Paired, Around and Row are sums of
 * transformed copies, and Banded rests on Face::Clipped. At the end Surfaces packs paint, shade
 * and spill into the vertices of the hull, while Halos makes a separate mesh of the lights.
 */
#include "tools/bake/ships/Shape.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <unordered_map>

namespace bake::ships {

namespace {

// Perpendicular to the polygon, and as long as its area is large.
Vec3 AreaVector(const std::vector<Corner>& corners)
{
    // Adds up a fan of triangles from the first corner. Its direction follows the order of the
    // corners, and fewer than three corners give zero.
    Vec3 sum(0.0f);
    for (size_t i = 2; i < corners.size(); ++i)
        sum +=
            Cross(corners[i - 1].position - corners[0].position, corners[i].position - corners[0].position);
    return sum * 0.5f;
}

// Adding a half rounds to the nearest byte, so 0.5 becomes 128. Anything above 1 is clamped, which
// is why callers halve values that may reach 2.
Argb Packed(const Vec3& color, float alpha)
{
    const glm::ivec4 bytes(glm::clamp(Vec4(color, alpha), 0.0f, 1.0f) * 255.0f + 0.5f);
    return MakeArgb(bytes.a, bytes.r, bytes.g, bytes.b);
}

// Both sides of a ship get the same plating, and rows of windows run level along its flanks.
Vec2 Projected(Vec3 p, const Face& face)
{
    // Two opposite corners decide for the whole face, so that it is never folded in the middle.
    // The face needs at least three corners.
    if (face.corners[0].position.y + face.corners[2].position.y < 0.0f)
        p.y = -p.y;
    // Drops the axis that the face looks along most, which keeps the pattern from being stretched.
    // On a tie z goes first, then y.
    const Vec3 weight = glm::abs(face.facing);
    if (weight.z >= weight.x && weight.z >= weight.y)
        return {p.x, p.y};
    return weight.y >= weight.x ? Vec2(p.x, p.z) : Vec2(p.y, p.z);
}

// Alpha tells glow from paint: a glow stores half its heat there, so heat 2 becomes 1, and other
// finishes store 0. The spill is packed with zero alpha, which keeps the number below 2^24, where
// a float holds every whole number exactly.
MeshVertex HullVertex(const Face& face, const Corner& corner, float tile)
{
    using enum Finish::Kind;
    const auto [paint, kind] = face.finish;
    return {.position = corner.position,
            .normal = corner.normal,
            .diffuse = kind == Glowing ? Packed(paint, corner.shade / 2) : Packed(paint * corner.shade, 0.0f),
            .uv = Projected(corner.position, face) / tile,
            .uv2 = {float(Packed(corner.spill / 2.0f, 0.0f)), kind == Windows    ? 1.0f
                                                              : kind == Polished ? -1.0f
                                                                                 : 0.0f}};
}

} // namespace

// The order of the points decides which way the face looks. They must lie in one plane and enclose
// some area, or there is no direction to normalize.
Face Face::Flat(const std::vector<Vec3>& points, const Finish& finish)
{
    Face face{{}, {}, finish};
    for (const Vec3& point : points)
        face.corners.push_back({point, {}});
    face.facing = Normalize(AreaVector(face.corners));
    for (Corner& corner : face.corners)
        corner.normal = face.facing;
    return face;
}

float Face::Area() const
{
    return Length(AreaVector(corners));
}

// Walks round the edges, keeping corners on or inside the plane and adding one where an edge
// crosses it. Distances of 1 and -3 put the new corner a quarter of the way along. A corner
// exactly on the plane makes the product zero and is not added twice.
Face Face::Clipped(const Vec3& normal, float offset) const
{
    Face kept{{}, facing, finish};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Corner &a = corners[i], &b = corners[(i + 1) % corners.size()];
        const float overA = Dot(normal, a.position) - offset, overB = Dot(normal, b.position) - offset;
        if (overA <= 0.0f)
            kept.corners.push_back(a);
        if (overA * overB < 0.0f) {
            const float t = overA / (overA - overB);
            kept.corners.push_back({glm::mix(a.position, b.position, t), glm::mix(a.normal, b.normal, t),
                                    glm::mix(a.shade, b.shade, t)});
        }
    }
    // A face that only touches the plane leaves one or two corners, which make no polygon.
    if (kept.corners.size() < 3)
        kept.corners.clear();
    return kept;
}

Shape& Shape::operator+=(const Shape& other)
{
    faces.insert(faces.end(), other.faces.begin(), other.faces.end());
    halos.insert(halos.end(), other.halos.begin(), other.halos.end());
    return *this;
}

Shape Shape::Transformed(const Matrix& transform) const
{
    const glm::mat3 linear(transform.Columns());
    // Normals need the inverse transpose to stay perpendicular under uneven scaling. The transform
    // must have an inverse, so no scale factor may be zero.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    Shape result = *this;
    for (Face& face : result.faces) {
        face.facing = Normalize(forNormals * face.facing);
        for (Corner& corner : face.corners) {
            corner.position = transform.TransformPoint(corner.position);
            corner.normal = Normalize(forNormals * corner.normal);
        }
        // A mirror image turns the order of the corners round, so it is reversed to keep the face
        // looking outward. Corner 0 stays first.
        if (glm::determinant(linear) < 0.0f)
            std::reverse(face.corners.begin() + 1, face.corners.end());
    }
    for (Halo& halo : result.halos) {
        halo.centre = transform.TransformPoint(halo.centre);
        // A halo can stretch only along the axes, so a turned one gets the extents of the turned
        // ellipsoid. Radii (2, 1, 1) turned by 45 degrees about z become about (1.58, 1.58, 1).
        const Vec3 x = linear[0] * halo.radii.x, y = linear[1] * halo.radii.y, z = linear[2] * halo.radii.z;
        halo.radii = glm::sqrt(x * x + y * y + z * z);
    }
    return result;
}

Shape Shape::Rolled(float degrees) const
{
    return Transformed(Matrix::RotationX(glm::radians(degrees)));
}

Shape Shape::Aimed(const Vec3& direction) const
{
    return Transformed(Matrix::Turning({-1, 0, 0}, Normalize(direction)));
}

Shape Shape::Paired() const
{
    return *this + Scaled({1, -1, 1});
}

// The first copy is not turned. A count of 4 gives 0, 90, 180 and 270 degrees; a count of 0 gives
// an empty shape.
Shape Shape::Around(int count) const
{
    Shape copies;
    for (int i = 0; i < count; ++i)
        copies += Rolled(360.0f * float(i) / float(count));
    return copies;
}

Shape Shape::Row(int count, const Vec3& step) const
{
    Shape copies;
    for (int i = 0; i < count; ++i)
        copies += At(step * float(i));
    return copies;
}

Shape Shape::Banded(const Vec3& across, float from, float to, const Finish& band) const
{
    Shape result{{}, halos};
    for (const Face& face : faces) {
        // The second cut uses the negated direction and offset, which keeps what lies at `from` or
        // beyond. Faces that miss the band are passed on uncut below.
        Face inside = face.Clipped(across, to).Clipped(-across, -from);
        if (inside.corners.empty() || face.finish.kind == Finish::Kind::Glowing) {
            result.faces.push_back(face);
            continue;
        }
        inside.finish = band;
        result.faces.push_back(inside);

        // A face that lies in one of the band's own planes is on both sides of it, and must not be kept
        // twice.
        const auto keepBelow = [&](const Vec3& normal, float offset) {
            if (std::ranges::any_of(face.corners, [&](const Corner& corner) {
                    return Dot(normal, corner.position) < offset;
                }))
                result.faces.push_back(face.Clipped(normal, offset));
        };
        keepBelow(across, from);
        keepBelow(-across, -to);
    }
    return result;
}

Shape Shape::WithBeacon() const
{
    const Box bounds = Bounds();
    Shape result = *this;
    // The colour is that of the first halo, so the shape must already have one; `at` throws if it
    // has none.
    result.halos.push_back({bounds.centre, Vec3(Length(bounds.halfExtent) * 0.85f), halos.at(0).color, true});
    return result;
}

Shape Shape::Coarse(float leastArea) const
{
    Shape result{faces};
    std::erase_if(result.faces, [&](const Face& face) { return face.Area() < leastArea; });
    return result;
}

Mesh Shape::Surfaces(float tile) const
{
    Mesh mesh;
    // Finds vertices by their bytes, so corners that agree in everything share an index. Those
    // that differ in normal or colour stay apart, which keeps edges sharp.
    std::unordered_map<Bytes, uint32_t> known;
    const auto indexOf = [&](const Face& face, const Corner& corner) {
        const MeshVertex vertex = HullVertex(face, corner, tile);
        Bytes key;
        Append(key, vertex);
        const auto [entry, isNew] = known.try_emplace(key, uint32_t(mesh.vertices.size()));
        if (isNew)
            mesh.vertices.push_back(vertex);
        return entry->second;
    };
    // Each face becomes a fan from its first corner, which works because faces are convex. Four
    // corners give the triangles 0, 1, 2 and 0, 2, 3.
    for (const Face& face : faces)
        for (size_t i = 2; i < face.corners.size(); ++i)
            for (const size_t corner : {size_t(0), i - 1, i})
                mesh.indices.push_back(indexOf(face, face.corners[corner]));
    return mesh;
}

Mesh Shape::Halos() const
{
    Mesh mesh;
    for (const Halo& halo : halos) {
        // A round halo hides how coarse it is; a plume, which lies along x, shows it.
        const bool plume = halo.radii.x > halo.radii.y * 1.5f;
        // The turn comes before the scaling, so that the radii still apply along the ship's own
        // axes.
        Mesh ball = Mesh::Sphere(1.0f, plume ? 10 : 6, plume ? 8 : 4)
                        .Transformed(Matrix::RotationY(kPi / 2) * Matrix::Scaling(halo.radii) *
                                     Matrix::Translation(halo.centre));
        // Zero alpha marks a beacon, and full alpha marks an ordinary halo.
        for (MeshVertex& vertex : ball.vertices)
            vertex.diffuse = Packed(halo.color, halo.beacon ? 0.0f : 1.0f);
        mesh.Add(ball);
    }
    return mesh;
}

} // namespace bake::ships
