#include "platform/Geometry.h"

#include <epoxy/gl.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

constexpr size_t kStreamCapacity = 1 << 20; // bytes

// As the vertex shaders number their inputs.
enum Attribute : GLuint { kPosition, kColor, kUv, kNormal, kUv2 };

template <typename Vertex>
void Describe(Attribute attribute, GLint size, size_t offset)
{
    const bool packed = size == GL_BGRA; // how an `Argb` lies in memory
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, packed ? GL_UNSIGNED_BYTE : GL_FLOAT, packed, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

} // namespace

VertexBuffers::VertexBuffers(VertexFormat format)
{
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    if (format == VertexFormat::Mesh) {
        Describe<MeshVertex>(kPosition, 3, offsetof(MeshVertex, position));
        Describe<MeshVertex>(kColor, GL_BGRA, offsetof(MeshVertex, diffuse));
        Describe<MeshVertex>(kUv, 2, offsetof(MeshVertex, uv));
        Describe<MeshVertex>(kNormal, 3, offsetof(MeshVertex, normal));
        Describe<MeshVertex>(kUv2, 2, offsetof(MeshVertex, uv2));
    } else {
        Describe<ScreenVertex>(kPosition, 3, offsetof(ScreenVertex, x));
        Describe<ScreenVertex>(kColor, GL_BGRA, offsetof(ScreenVertex, diffuse));
        Describe<ScreenVertex>(kUv, 2, offsetof(ScreenVertex, uv));
    }
}

Geometry::Geometry(std::span<const MeshVertex> vertices, std::span<const VertexIndex> indices)
    : indexCount(static_cast<int>(indices.size()))
{
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STATIC_DRAW);
    for (const MeshVertex& vertex : vertices)
        radius = std::max(radius, glm::length(vertex.position));
}

void Geometry::Draw() const
{
    glBindVertexArray(buffers.layout);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
}

size_t GeometryStream::Fill::Append(unsigned binding, std::span<const std::byte> bytes)
{
    if (used + bytes.size() > capacity) {
        capacity = std::max(kStreamCapacity, bytes.size());
        used = 0;
        glBufferData(binding, capacity, nullptr, GL_STREAM_DRAW);
    }
    constexpr GLbitfield kAccess = GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT;
    if (void* room = glMapBufferRange(binding, used, bytes.size(), kAccess)) {
        std::memcpy(room, bytes.data(), bytes.size());
        glUnmapBuffer(binding);
    }
    return std::exchange(used, used + bytes.size());
}

void GeometryStream::Draw(std::span<const std::byte> vertices, size_t stride,
                          std::span<const VertexIndex> indices)
{
    if (vertices.empty() || indices.empty())
        return;
    glBindVertexArray(buffers.layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
    const size_t vertexOffset = vertexFill.Append(GL_ARRAY_BUFFER, vertices);
    const size_t indexOffset = indexFill.Append(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices));
    glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT,
                             reinterpret_cast<const void*>(indexOffset),
                             static_cast<GLint>(vertexOffset / stride));
}

} // namespace platform
