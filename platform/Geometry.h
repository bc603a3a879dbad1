#pragma once

#include "platform/GlObject.h"
#include "platform/Vertex.h"

#include <glm/mat4x4.hpp>

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace platform {

enum class VertexFormat : uint8_t { Mesh, Screen };

// A vertex and an index buffer, and the layout through which the programs read them.
struct VertexBuffers {
    // Leaves both buffers bound, for their storage to be allocated.
    explicit VertexBuffers(VertexFormat format);

    GlObject layout{GlObject::Kind::VertexArray};
    GlObject vertices{GlObject::Kind::Buffer};
    GlObject indices{GlObject::Kind::Buffer};
};

// Room in a buffer for lists that are drawn once. Each is written behind the one before, so the device never
// has to finish with earlier ones first; when the room is used up it is swapped for fresh.
class BufferFill {
public:
    // Writes to the buffer bound to `binding`, and tells at which offset.
    size_t Append(unsigned binding, std::span<const std::byte> bytes);

private:
    size_t used = 0;
    size_t capacity = 0;
};

// A triangle list that stays on the device. It must not outlive the window.
class Geometry {
public:
    Geometry(std::span<const MeshVertex> vertices, std::span<const VertexIndex> indices);

    // How far the farthest vertex is from the origin.
    float Radius() const { return radius; }
    size_t TriangleCount() const { return triangles.size(); }

    void Draw() const;

private:
    friend class FrontFaceStream;

    struct Triangle {
        glm::vec4 plane; // positive in front
        std::array<VertexIndex, 3> corners;
    };

    VertexBuffers buffers{VertexFormat::Mesh};
    std::vector<Triangle> triangles;
    float radius = 0.0f;
};

// Draws only those triangles of a geometry that face the eye. The device would drop the others too, but not
// before it had shaded their corners, and a software renderer does that on one thread.
class FrontFaceStream {
public:
    // The matrix takes the geometry into the engine's clip space.
    void Draw(const Geometry& geometry, const glm::mat4& toClip);

private:
    GlObject buffer{GlObject::Kind::Buffer};
    BufferFill fill;
    std::vector<std::array<VertexIndex, 3>> chosen;
};

// Draws triangles that are in memory.
class GeometryStream {
public:
    explicit GeometryStream(VertexFormat format) : buffers(format) {}

    template <typename Vertex>
    void Draw(std::span<const Vertex> vertices, std::span<const VertexIndex> indices)
    {
        Draw(std::as_bytes(vertices), sizeof(Vertex), indices);
    }

private:
    void Draw(std::span<const std::byte> vertices, size_t stride, std::span<const VertexIndex> indices);

    VertexBuffers buffers;
    BufferFill vertexFill;
    BufferFill indexFill;
};

} // namespace platform
