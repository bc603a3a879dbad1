#pragma once

#include "platform/Vertex.h"

#include <memory>
#include <vector>

namespace platform {
class Geometry;
}

// A triangle list that never changes, shared by every part made from the same node of a mesh file. This is
// its one copy in memory; the renderer adds one on the device when it first draws it.
class CKStaticBuffers {
public:
    // Every index must name one of the vertices.
    CKStaticBuffers(std::vector<MeshVertex> vertices, std::vector<VertexIndex> indices)
        : vertices(std::move(vertices)), indices(std::move(indices))
    {
    }

    const std::vector<MeshVertex> vertices;
    const std::vector<VertexIndex> indices;

private:
    friend class CKRenderQueues;

    // The renderer owns the device's copy, which must not outlive the device as this record may.
    mutable std::weak_ptr<const platform::Geometry> onDevice;
};
