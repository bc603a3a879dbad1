/*
 * Turns a camera into the matrices and frustum planes that the rest of the renderer reads, and
 * answers visibility and screen position queries from them. Everything here is as of the last
 * `SetCamera`, so a zoom eased in `RenderFrame` reaches the projections only with the next call.
 */
#include "Korvel/audio/KAudio.h"
#include "Korvel/core/KGlobals.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/messages/KWorldMessages.h"
#include "Korvel/render/KCamera.h"
#include "Korvel/render/KGraphics.h"

#include <algorithm>

namespace {

constexpr float kZoomRate = 5.0f;        // of the remaining way, per second
constexpr float kLongestZoomStep = 0.1f; // seconds

// A point is in view where its clip coordinates have -w < x < w, -w < y < w and 0 < z < w. Each of these six
// conditions is a plane in the world.
std::array<Vec4, 6> FrustumPlanes(const Matrix& m)
{
    // Points are multiplied from the left, so clip coordinate i is the dot product of the point
    // with column i. The condition -w < x thus becomes the plane w + x > 0.
    const auto column = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const Vec4 x = column(0), y = column(1), z = column(2), w = column(3);
    return {w + x, w - x, w + y, w - y, z, w - z};
}

} // namespace

void CKGraphics::SetCamera(const CKCamera& camera, bool updateListener)
{
    cameraMatrix = camera.matrix;
    eye = camera.eye;
    lookAt = camera.lookAt;
    up = camera.up;
    viewDirection = Normalize(lookAt - eye);
    if (updateListener)
        audio.SetListener(eye, lookAt, up);

    view = Matrix::LookAt(eye, lookAt, up);
    inverseView = view.Inverse();

    const float aspect = static_cast<float>(settings.screenWidth) / static_cast<float>(settings.screenHeight);
    const float zoomedFov = camera.fov * kNoZoom / zoom;
    farProjection = Matrix::Perspective(zoomedFov, aspect, camera.near2, camera.far2);
    mainProjection = Matrix::Perspective(zoomedFov, aspect, camera.near1, camera.far1);
    nearProjection = Matrix::Perspective(camera.fov, aspect, camera.near1, camera.far1);
    // Culling uses one depth range, from the main layer's near plane to the far layer's far plane,
    // so distant objects are not rejected at `far1`.
    viewProjection = view * Matrix::Perspective(zoomedFov, aspect, camera.near1, camera.far2);
    frustumPlanes = FrustumPlanes(viewProjection);
}

Vec3 CKGraphics::ProjectToScreen(const Vec3& point) const
{
    const Vec4 clip = Vec4(point, 1.0f) * viewProjection;
    // Clip y points up and screen y down, hence the minus. On a screen 1024 wide, x / w = 0.5
    // gives 1.5 * 0.5 * 1024 = 768.
    return {(1.0f + clip.x / clip.w) * 0.5f * settings.screenWidth,
            (1.0f - clip.y / clip.w) * 0.5f * settings.screenHeight, clip.z};
}

bool CKGraphics::IsBoxInFrustum(const Vec3& corner1, const Vec3& corner2) const
{
    return std::ranges::all_of(frustumPlanes, [&](const Vec4& plane) {
        // Taking the larger product on each axis picks the box corner that lies farthest inside
        // the plane, whichever way round the corners are given. If even that one is outside, so is
        // the whole box.
        const Vec3 innermost = glm::max(corner1 * Vec3(plane), corner2 * Vec3(plane));
        return innermost.x + innermost.y + innermost.z + plane.w > 0.0f;
    });
}

void CKGraphics::EaseZoom()
{
    if (kViewRangeChanged.Posted())
        targetZoom = settings.viewRange;
    // A frame of 0.02 s covers 0.02 * 5 = 0.1 of the way, so from 200 towards 400 the zoom moves
    // to 220. The cap limits a slow frame to half the way, which rules out overshooting.
    zoom += (targetZoom - zoom) * std::min(frameTime, kLongestZoomStep) * kZoomRate;
}
