/*
 * Surrounds the camera with a fixed stock of cloned meshes that are reused instead of being
 * created and dropped in flight. `Init` clones the part and scatters the copies; each `Update`
 * then moves them, wraps them at the box and submits them to the renderer. Positions are in world
 * space, so the box's limits are worked out from the eye in every frame.
 */
#include "game/world/KStarField.h"

#include "Korvel/core/KLoader.h"
#include "Korvel/core/KRandom.h"
#include "Korvel/render/KGraphics.h"

namespace {

float RandomAngle()
{
    return RandomBelow(314) * 0.01f;
}

float Wrap(float coordinate, float bottom, float top)
{
    // In a box from -50 to 50, 53 comes back as -47. One call shifts by one box length at most, so
    // a point further out needs several frames.
    if (coordinate > top)
        coordinate = coordinate - top + bottom;
    if (coordinate < bottom)
        coordinate = top - (bottom - coordinate);
    return coordinate;
}

} // namespace

Status CKStarField::Init()
{
    const auto model = CKLoader::LoadObject(modelName);
    const CKMesh* source = model ? model->FindPart(kind == Kind::Stones ? "stone" : "sprite0") : nullptr;
    if (!source)
        return Report(Status::Fail);

    for (int i = 0; i < count; ++i) {
        elements.push_back({source->Clone(), RandomPoint()});
        if (kind == Kind::Stones)
            elements.back().matrix = RandomShape();
    }
    return Status::Ok;
}

// On a grid of tenths.
Vec3 CKStarField::RandomPoint() const
{
    Vec3 point = boxMin;
    for (int axis = 0; axis < 3; ++axis)
        point[axis] += RandomBelow(Truncate(boxMax[axis] - boxMin[axis]) * 10) * 0.1f;
    return point;
}

Matrix CKStarField::RandomShape() const
{
    float scale = minScale;
    // Equal limits skip the draw, which would have no steps to choose from.
    if (minScale != maxScale)
        scale += RandomBelow(Truncate((maxScale - minScale) * 100.0f)) * 0.01f;
    const float pitch = RandomAngle();
    const float yaw = RandomAngle();
    const float roll = RandomAngle();
    return Matrix::Scaling(scale) * Matrix::RotationYawPitchRoll(yaw, pitch, roll);
}

Status CKStarField::Update(float dt)
{
    const Vec3 drift = -(renderer.lookAt - renderer.eye) * flowSpeed * dt;
    const Vec3 top = renderer.eye + boxMax;
    const Vec3 bottom = renderer.eye + boxMin;
    for (auto& [part, position, matrix] : elements) {
        for (int axis = 0; axis < 3; ++axis)
            position[axis] = Wrap(position[axis] + drift[axis], bottom[axis], top[axis]);
        if (kind == Kind::Sprites)
            Fade(*part, std::abs(top.x - position.x));
        part->SetParentMatrix(matrix.WithOrigin(position));
        renderer.SubmitNode(*part);
    }
    return Status::Ok;
}

void CKStarField::Fade(CKMesh& sprite, float distanceToFace) const
{
    // With a stretch of 10, a sprite 4 from the face gets alpha 102. A stretch of 0 never passes
    // the comparison, so nothing is divided by it.
    if (auto* effect = sprite.GetVertexEffect<CKMovingTexEffect>())
        effect->SetAlpha(distanceToFace < fadeDistance ? 255.0f * distanceToFace / fadeDistance : 255.0f);
}
