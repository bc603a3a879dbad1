/*
 * Makes triangle meshes and writes them as a mesh file. Surface lays out a grid that Sphere and
 * Ring bend into shape, while Add and Transformed combine and place the results. MeshFile then
 * writes the tree of parts depth first, with a count ahead of each list. The order of a triangle's
 * corners decides its front, and each step here preserves that.
 */
#include "tools/bake/kit/Mesh.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace bake {

namespace {

constexpr size_t kNameBytes = 260;
constexpr size_t kMostVertices = 65536;

void ReverseWinding(Mesh& mesh)
{
    // The bound is written as a sum because `size() - 2` would wrap round on an empty mesh.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
}

void AppendNodes(Bytes& file, const std::vector<MeshNode>& nodes)
{
    Append(file, int32_t(nodes.size()));
    for (const MeshNode& node : nodes) {
        // Exactly 65536 vertices still fit, as the highest index is then 65535. The check has to
        // precede the narrowing to VertexIndex below.
        if (node.mesh.vertices.size() > kMostVertices)
            throw std::runtime_error("the part " + node.name + " has too many vertices for 16-bit indices");

        Append(file, int32_t(0));
        file += node.name;
        // Zeros fill the name up to its fixed width, so a name may have at most 260 bytes.
        file.append(kNameBytes - node.name.size(), '\0');
        Append(file, int32_t(node.mesh.vertices.size()));
        for (const MeshVertex& vertex : node.mesh.vertices)
            Append(file, vertex);
        Append(file, int32_t(node.mesh.indices.size()));
        for (const uint32_t index : node.mesh.indices)
            Append(file, VertexIndex(index));
        Append(file, int32_t(node.boxes.size()));
        for (const Box& box : node.boxes) {
            Append(file, Vec4(box.centre, 1.0f));
            Append(file, Vec4(box.halfExtent, 1.0f));
            Append(file, Matrix());
        }
        // A part without children still writes their count, 0, which ends the recursion.
        AppendNodes(file, node.children);
    }
}

} // namespace

Mesh Mesh::Surface(int columns, int rows, const std::function<MeshVertex(Vec2 uv)>& vertexAt)
{
    // Both counts must be at least 1, as uv is divided by them. Each row has one vertex more than
    // it has quads, so a closed shape has two sets of vertices at its seam, with u = 0 and u = 1.
    Mesh mesh;
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column)
            mesh.vertices.push_back(vertexAt(Vec2(column, row) / Vec2(columns, rows)));

    const uint32_t stride = columns + 1;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // With 4 columns the stride is 5, so the quad at row 1, column 2 has a = 7, b = 8, c =
            // 12 and d = 13. Both triangles turn the same way.
            const uint32_t a = row * stride + column, b = a + 1, c = a + stride, d = c + 1;
            mesh.indices.insert(mesh.indices.end(), {a, b, c, b, d, c});
        }
    return mesh;
}

Mesh Mesh::Sphere(float radius, int columns, int rows)
{
    return Surface(columns, rows, [&](Vec2 uv) {
        // The angle runs backwards so that the cross product of the u and v directions points
        // outward. At the poles a whole row of vertices falls on one point.
        const float around = -2.0f * kPi * uv.x, down = kPi * uv.y;
        const Vec3 normal(std::sin(down) * std::cos(around), std::sin(down) * std::sin(around),
                          std::cos(down));
        return MeshVertex{.position = normal * radius, .normal = normal, .uv = uv, .uv2 = uv};
    });
}

Mesh Mesh::Ring(float innerRadius, float outerRadius, int columns)
{
    return Surface(columns, 1, [&](Vec2 uv) {
        // Running backwards makes the ring's front face +z.
        const float around = -2.0f * kPi * uv.x;
        const Vec3 outward(std::cos(around), std::sin(around), 0.0f);
        return MeshVertex{
            .position = outward * glm::mix(innerRadius, outerRadius, uv.y), .uv = uv, .uv2 = uv};
    });
}

Mesh& Mesh::Add(const Mesh& other)
{
    // Must be taken before the insertion: after 25 vertices, the other mesh's index 3 becomes 28.
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const uint32_t index : other.indices)
        indices.push_back(first + index);
    return *this;
}

Mesh Mesh::Transformed(const Matrix& transform) const
{
    const glm::mat3 linear(transform.Columns());
    // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly:
    // doubling x turns the direction (1, 1, 0) into (0.5, 1, 0). The transform must therefore have
    // an inverse.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    Mesh result = *this;
    for (MeshVertex& vertex : result.vertices) {
        vertex.position = transform.TransformPoint(vertex.position);
        vertex.normal = Normalize(forNormals * vertex.normal);
    }
    // A negative determinant means mirroring, which turns every triangle inside out.
    if (glm::determinant(linear) < 0.0f)
        ReverseWinding(result);
    return result;
}

Bytes MeshFile(const std::vector<MeshNode>& nodes)
{
    Bytes file;
    Append(file, int32_t(0)); // no header block
    AppendNodes(file, nodes);
    return file;
}

} // namespace bake
