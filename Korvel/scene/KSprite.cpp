/*
 * Places a single quad and decides, update by update, whether that placement still stands. Both
 * matrix setters go through `Show`, which records centre and size and marks the sprite as placed;
 * `Update` uses up that mark. The facing axes are computed anew whenever vertices are built, so
 * the picture turns with the camera even when nothing has been placed.
 */
#include "Korvel/scene/KSprite.h"

#include "Korvel/core/KRandom.h"
#include "Korvel/render/KGraphics.h"
#include "Korvel/scene/KGameObject.h"
#include "Korvel/scene/KQuads.h"

namespace {

// Upside down, so that the plain roll of half a turn shows the picture upright.
constexpr QuadUvs kUvs{Vec2(1, 0), Vec2(0, 0), Vec2(0, 1), Vec2(1, 1)};

} // namespace

CKSprite::CKSprite(float halfWidth, float halfHeight, const Vec3& offset, bool randomRoll)
    : CKMesh("sprite"), width(halfWidth), height(halfHeight), offset(offset), randomRoll(randomRoll),
      roll(kPi), shownSize(halfWidth, halfHeight)
{
    RollAnew();
    localMatrix = Matrix::Translation(offset);
    SetCollisionBox(Cube());
}

void CKSprite::RollAnew()
{
    if (randomRoll)
        roll = static_cast<float>(RandomBelow(314)) * 0.01f;
}

void CKSprite::Update(float dt)
{
    if (!faced && !resting) {
        SetLocalMatrix(Matrix());
        // This comes after the call because `Show` clears the flag. From here on, updates skip the
        // fallback until a placement or a `Resize`.
        resting = true;
    }
    faced = false;
    CKMesh::Update(dt);
}

std::unique_ptr<CKMesh> CKSprite::Clone() const
{
    auto clone = std::make_unique<CKSprite>(width, height, offset, randomRoll);
    CopyInto(*clone);
    return clone;
}

void CKSprite::SetParentMatrix(const Matrix& matrix)
{
    parentMatrix = matrix;
    const float factor = GetOwner() ? GetOwner()->scale.x : 1.0f;
    Show(matrix.TransformPoint(localMatrix.Origin()), factor);

    const FacingAxes axes(roll);
    // The box turns with the picture: its axes are the rolled right and up and the camera's third
    // axis, all enlarged by the owner's scale. `Show` must have set `centre` by now.
    PlaceCollisionBoxes({Vec4(axes.right * factor, 0.0f), Vec4(axes.up * factor, 0.0f),
                         renderer.inverseView[2] * factor, Vec4(centre, 1.0f)});
}

void CKSprite::SetLocalMatrix(const Matrix& matrix)
{
    localMatrix = matrix.WithOrigin(matrix.TransformPoint(offset));
    const Matrix placement = localMatrix * parentMatrix;
    Show(placement.Origin(), 1.0f);
    PlaceCollisionBoxes(placement);
}

void CKSprite::Show(const Vec3& point, float factor)
{
    centre = point;
    shownSize = Vec2(width, height) * factor;
    faced = true;
    resting = false;
}

void CKSprite::Resize(float halfWidth, float halfHeight)
{
    width = halfWidth;
    height = halfHeight;
    // Otherwise a sprite at rest would keep its old `shownSize`, since `Update` would not place it
    // again.
    resting = false;
    ReshapeCollisionBox(Cube());
    RecomputeOwnerBounds();
}

CKBoundingBox CKSprite::Cube() const
{
    // A sprite of 2 by 5 gets a half size of 5 on every axis.
    return {Vec3(0.0f), Vec3(glm::max(width, height))};
}

std::span<const VertexIndex> CKSprite::GetIndices() const
{
    return QuadIndices(QuadOrder::Anticlockwise, 1);
}

void CKSprite::BuildVertices(std::vector<MeshVertex>& vertices) const
{
    AppendQuad(vertices, FacingAxes(roll).Rectangle(centre, shownSize), kUvs);
    for (MeshVertex& vertex : vertices)
        vertex.uv2 = {1.0f, 0.0f};
}
