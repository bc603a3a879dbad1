/*
 * Puts triangle lists into OpenGL buffers and draws them, from a static buffer or from a stream. A
 * `Geometry` uploads its lists once and also keeps a plane for each triangle in memory, by which
 * `FrontFaceStream` picks the triangles to draw and streams their indices alone. `GeometryStream`
 * streams vertices as well. Both streams get their room from `BufferFill`, which writes to
 * whatever buffer is bound, so binding comes before `Append`, and the vertex array before the
 * index buffer, whose binding it records.
 */
#include "platform/Geometry.h"

#include <epoxy/gl.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// The least that is allocated at once; a longer list gets storage of its own size.
constexpr size_t kStreamCapacity = 1 << 20; // bytes

// GL's drawing calls take an offset into the bound buffer in the guise of a pointer.
const void* BufferOffset(size_t offset)
{
    return reinterpret_cast<const void*>(offset); // NOLINT(performance-no-int-to-ptr): never dereferenced
}

// As the vertex shaders number their inputs.
enum Attribute : GLuint { kPosition, kColor, kUv, kNormal, kUv2 };

template <typename Vertex>
void Describe(Attribute attribute, GLint size, size_t offset)
{
    // OpenGL takes `GL_BGRA` in place of a component count, but only for normalized values, so
    // `packed` also serves as that argument and bytes from 0 to 255 arrive as 0 to 1.
    const bool packed = size == GL_BGRA; // how an `Argb` lies in memory
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, packed ? GL_UNSIGNED_BYTE : GL_FLOAT, packed, sizeof(Vertex),
                          BufferOffset(offset));
}

void DrawTriangles(size_t count, size_t byteOffset)
{
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(3 * count), GL_UNSIGNED_SHORT,
                   BufferOffset(byteOffset));
}

// The point that the matrix takes to x = y = w = 0, in homogeneous coordinates. A matrix that mirrors gives
// it the opposite sign, just as it turns fronts into backs.
glm::vec4 EyeOf(const glm::mat4& toClip)
{
    // Determinants of the x, y and w rows, leaving out one column at a time. If x and y pass
    // unchanged and w = z + 5, the result is (0, 0, -5, 1), the point where w vanishes.
    const auto minor = [&](int a, int b, int c) {
        const auto column = [&](int i) { return glm::vec3(toClip[i].x, toClip[i].y, toClip[i].w); };
        return glm::dot(column(a), glm::cross(column(b), column(c)));
    };
    return {-minor(1, 2, 3), minor(0, 2, 3), -minor(0, 1, 3), minor(0, 1, 2)};
}

} // namespace

VertexBuffers::VertexBuffers(VertexFormat format)
{
    // Bound first, for the attribute pointers and the index buffer are recorded in whichever
    // vertex array is current.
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
{
    // Goes into the buffers that the constructor of `buffers` has left bound.
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STATIC_DRAW);
    for (const MeshVertex& vertex : vertices)
        radius = std::max(radius, glm::length(vertex.position));

    triangles.reserve(indices.size() / 3);
    // One or two indices left over make no triangle: seven give two. `Draw` counts by `triangles`,
    // so it leaves them out too.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return vertices[indices[i + n]].position; };
        // Not normalized, since only the sign of the plane's product with the eye is used. Corners
        // (0,0,0), (0,1,0), (1,0,0) give the normal (0,0,-1), and an eye at z = -5 yields 5: in
        // front.
        const glm::vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        triangles.push_back(
            {glm::vec4(normal, -glm::dot(normal, corner(0))), {indices[i], indices[i + 1], indices[i + 2]}});
    }
}

void Geometry::Draw() const
{
    glBindVertexArray(buffers.layout);
    // `FrontFaceStream` leaves its own index buffer in this layout, so ours must be bound again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
    DrawTriangles(triangles.size(), 0);
}

void FrontFaceStream::Draw(const Geometry& geometry, const glm::mat4& toClip)
{
    // Each is written, and kept only if it counts: a branch would be guessed wrong half the time.
    const glm::vec4 eye = EyeOf(toClip);
    // Never shrinks, and `count` cannot pass the number of triangles seen, so the write below
    // stays in range.
    chosen.resize(std::max(chosen.size(), geometry.triangles.size()));
    size_t count = 0;
    for (const Geometry::Triangle& triangle : geometry.triangles) {
        chosen[count] = triangle.corners;
        count += glm::dot(triangle.plane, eye) > 0.0f;
    }
    // An empty range cannot be mapped.
    if (count == 0)
        return;

    glBindVertexArray(geometry.buffers.layout);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    DrawTriangles(count, fill.Append(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(chosen).first(count))));
}

size_t BufferFill::Append(unsigned binding, std::span<const std::byte> bytes)
{
    // With 1,048,000 of 1,048,576 bytes used, 600 more do not fit, so fresh storage is taken and
    // the list starts at 0. OpenGL keeps the old storage until pending draws are done with it.
    if (used + bytes.size() > capacity) {
        capacity = std::max(kStreamCapacity, bytes.size());
        used = 0;
        glBufferData(binding, capacity, nullptr, GL_STREAM_DRAW);
    }
    // Mapping without synchronization is allowed because no earlier draw reads this range: offsets
    // only rise until the storage is replaced.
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
    // The base vertex spares describing the attributes anew for each list. The division is exact
    // as long as one stream keeps to one stride: at 32 bytes a vertex, offset 96 is vertex 3.
    glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT,
                             BufferOffset(indexOffset), static_cast<GLint>(vertexOffset / stride));
}

} // namespace platform
