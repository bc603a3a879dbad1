/*
 * Builds a beam's quad from its two endpoints each time vertices are asked for, and keeps the
 * collision box in step with them. Writing `start` or `end` directly moves the quad but not the
 * box; `SetEndpoints` does both.
 */
#include "Korvel/scene/KAutoSprite.h"

#include "Korvel/scene/KQuads.h"

namespace {

constexpr QuadUvs kUvs{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};

} // namespace

CKAutoSprite::CKAutoSprite(const Vec3& start, const Vec3& end, float halfWidth)
    : CKMesh("autosprite"), start(start), end(end), width(halfWidth)
{
    SetCollisionBox(CKBoundingBox::Between(start, end));
}

std::unique_ptr<CKMesh> CKAutoSprite::Clone() const
{
    auto clone = std::make_unique<CKAutoSprite>(start, end, width);
    CopyInto(*clone);
    return clone;
}

void CKAutoSprite::SetEndpoints(const Vec3& from, const Vec3& to)
{
    start = from;
    end = to;
    ReshapeCollisionBox(CKBoundingBox::Between(from, to));
    RecomputeOwnerBounds();
}

std::span<const VertexIndex> CKAutoSprite::GetIndices() const
{
    return QuadIndices(QuadOrder::Clockwise, 1);
}

void CKAutoSprite::BuildVertices(std::vector<MeshVertex>& vertices) const
{
    // The endpoints are transformed before the quad is built, so `width` is used as it stands and
    // the matrices do not scale it.
    const Matrix placement = localMatrix * parentMatrix;
    AppendQuad(vertices, Streak(placement.TransformPoint(start), placement.TransformPoint(end), width), kUvs);
}
