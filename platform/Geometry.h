#pragma once

#include "platform/GlObject.h"
#include "platform/Vertex.h"

#include <cstddef>
#include <span>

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

// A triangle list that stays on the device. It must not outlive the window.
class Geometry {
public:
    Geometry(std::span<const MeshVertex> vertices, std::span<const VertexIndex> indices);

    // How far the farthest vertex is from the origin.
    float Radius() const { return radius; }

private:
    friend class GraphicsDevice;

    void Draw() const;

    VertexBuffers buffers{VertexFormat::Mesh};
    int indexCount;
    float radius = 0.0f;
};

// Draws triangles that are in memory. Each list is written behind the one before, so the device never has
// to finish with earlier ones first; when the buffers are full they are swapped for fresh ones.
class GeometryStream {
public:
    explicit GeometryStream(VertexFormat format) : buffers(format) {}

    template <typename Vertex>
    void Draw(std::span<const Vertex> vertices, std::span<const VertexIndex> indices)
    {
        Draw(std::as_bytes(vertices), sizeof(Vertex), indices);
    }

private:
    struct Fill {
        // Writes to the buffer bound to `binding`, and tells at which offset.
        size_t Append(unsigned binding, std::span<const std::byte> bytes);

        size_t used = 0;
        size_t capacity = 0;
    };

    void Draw(std::span<const std::byte> vertices, size_t stride, std::span<const VertexIndex> indices);

    VertexBuffers buffers;
    Fill vertexFill;
    Fill indexFill;
};

} // namespace platform
