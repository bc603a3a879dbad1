#pragma once

#include "Korvel/scene/KMesh.h"

// A beam: a quad stretched between two points and turned about that line towards the camera. The texture's
// u runs across it and v from the start to the end.
class CKAutoSprite final : public CKMesh {
public:
    CKAutoSprite(const Vec3& start, const Vec3& end, float halfWidth);

    std::unique_ptr<CKMesh> Clone() const override;

    // Also fits the part's box, and so the owner's, to the beam.
    void SetEndpoints(const Vec3& from, const Vec3& to);

    std::span<const VertexIndex> GetIndices() const override;

    // In the part's coordinates.
    Vec3 start;
    Vec3 end;
    float width; // half of it

private:
    void BuildVertices(std::vector<MeshVertex>& vertices) const override;
};
