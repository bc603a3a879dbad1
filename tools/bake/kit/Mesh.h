#pragma once

#include "Korvel/core/KMath.h"
#include "platform/Vertex.h"
#include "tools/bake/kit/Bytes.h"

#include <functional>
#include <vector>

namespace bake {

// Triangles being made. `Cross(b - a, c - a)` points out of a triangle's front.
struct Mesh {
    // A grid of quads over u and v in 0..1, whose vertices are `vertexAt(uv)`. Its front is the side that
    // the cross product of the u and v directions points to.
    static Mesh Surface(int columns, int rows, const std::function<MeshVertex(Vec2 uv)>& vertexAt);
    // About the origin, facing outward: u runs round the z axis, v from the +z pole to the -z pole.
    static Mesh Sphere(float radius, int columns, int rows);
    // Flat in xy: u runs round, v from the inner edge to the outer.
    static Mesh Ring(float innerRadius, float outerRadius, int columns);

    Mesh& Add(const Mesh& other);
    // Normals follow, and a mirroring transform leaves the fronts facing out.
    Mesh Transformed(const Matrix& transform) const;

    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};

struct Box {
    Vec3 centre;
    Vec3 halfExtent;
};

// One part of a mesh file. Without boxes, the game puts one around the vertices.
struct MeshNode {
    std::string name;
    Mesh mesh;
    std::vector<Box> boxes{};
    std::vector<MeshNode> children{};
};

// The bytes of a mesh file (".a3d") with these top-level parts.
Bytes MeshFile(const std::vector<MeshNode>& nodes);

} // namespace bake
