/*
 * Turns the ship's camera and gives the renderer a view that may trail and shake. The camera's
 * matrix is the truth; TakeShipsView derives eye, look-at point and up vector from it. Update
 * alters eye and look-at point for the renderer and then derives them again, because the next
 * TurnShip and RandomShakeAxis build on them.
 */
#include "player/KShipView.h"

#include "Korvel/core/KRandom.h"
#include "Korvel/render/KGraphics.h"
#include "Korvel/scene/KSceneGlobals.h"
#include "player/KEasing.h"
#include "player/KSpaceCamera.h"
#include "player/KSteering.h"

#include <cmath>

namespace {

// In the ship's own space.
constexpr Vec3 kNose{-1.0f, 0.0f, 0.0f};
constexpr Vec3 kTop{0.0f, 0.0f, 1.0f};
constexpr Vec3 kRearEye{7.5f, 0.0f, 11.25f};
constexpr Vec3 kRearLookAt{-8.5f, 0.0f, 0.0f};

constexpr float kTrailRate = 6.0f;

// Takes out the rounding errors that a mission's worth of small turns would pile up.
Matrix Squared(const Matrix& rotation)
{
    // The x axis keeps its direction, the other two are rebuilt square to it, and the origin in
    // row 3 passes through.
    const Vec3 x = Normalize(Vec3(rotation[0]));
    const Vec3 y = Normalize(Cross(Vec3(rotation[2]), x));
    return {Vec4(x, 0.0f), Vec4(y, 0.0f), Vec4(Cross(x, y), 0.0f), rotation[3]};
}

} // namespace

void CKShake::Start(const Vec3& direction)
{
    axis = direction;
    time = 0.0f;
}

std::optional<Vec3> CKShake::Advance(float step)
{
    if (time && (*time += step) > duration)
        time.reset();
    if (!time)
        return std::nullopt;
    // The swing shrinks evenly: halfway through damageShake, at 0.1 seconds, it reaches at most
    // 0.05 of its 0.1.
    return axis * (std::sin(frequency * *time) * amplitude * (1.0f - *time / duration));
}

CKShipView::CKShipView(CKCamera& camera) : camera(camera)
{
    TakeShipsView();
    smoothedEye = camera.eye;
    smoothedLookAt = camera.lookAt;
}

void CKShipView::Update(const Turn& turn, float step)
{
    TurnShip(turn);
    if (cockpitView)
        TrailBehind(step);

    // Both shakes advance every frame, so a rattle drowned by hitShake still ends on time.
    const std::optional<Vec3> rattle = damageShake.Advance(step);
    const Vec3 offset = hitShake.Advance(step).value_or(rattle.value_or(Vec3(0.0f)));
    camera.eye += offset;
    camera.lookAt += offset;
    if (camera.active)
        renderer.SetCamera(camera, !rattle);

    TakeShipsView();
    playerEye = camera.eye;
    playerLookAt = camera.lookAt;
}

Vec3 CKShipView::RandomShakeAxis() const
{
    return RandomBelow(2) == 1 ? camera.up : Side();
}

void CKShipView::TurnShip(const Turn& turn)
{
    camera.matrix = Squared(camera.matrix * Matrix::RotationAxis(camera.up, turn.yaw) *
                            Matrix::RotationAxis(Side(), turn.pitch));
    TakeShipsView();
}

void CKShipView::TakeShipsView()
{
    camera.eye = camera.matrix.Origin();
    camera.lookAt = camera.matrix.TransformPoint(kNose);
    camera.up = camera.matrix.TransformDirection(kTop);
}

// The smoothed points stand still while this is not called, and easing resumes from there.
void CKShipView::TrailBehind(float step)
{
    EaseTowards(smoothedEye, camera.matrix.TransformPoint(kRearEye), step * kTrailRate);
    EaseTowards(smoothedLookAt, camera.matrix.TransformPoint(kRearLookAt), step * kTrailRate);
    camera.eye = smoothedEye;
    camera.lookAt = smoothedLookAt;
}

Vec3 CKShipView::Side() const
{
    return Cross(camera.lookAt - camera.eye, camera.up);
}
