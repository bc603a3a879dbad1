#include "Korvel/scene/KBoundingBox.h"

CKBoundingBox::CKBoundingBox(const Vec3& centre, const Vec3& halfExtent)
{
    const Vec3 half = glm::max(halfExtent, kSmallestHalfExtent);
    min = centre - half;
    max = centre + half;
}

CKBoundingBox CKBoundingBox::Between(const Vec3& a, const Vec3& b)
{
    return {(a + b) * 0.5f, glm::abs(a - b) * 0.5f};
}

CKBoundingBox CKBoundingBox::Transformed(const Matrix& matrix) const
{
    // The farthest corner along each axis is the one where all three edges point that way.
    const Vec3 half = GetHalfExtent();
    const Vec4 reach =
        glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {matrix.TransformPoint(GetCentre()), Vec3(reach)};
}

std::optional<RayHit> CKBoundingBox::RayTest(const Ray& ray) const
{
    // The ray is in the box while it is between the two faces of every axis. The comparisons are written so
    // that a NaN misses.
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float start = ray.origin[axis];
        const float speed = ray.direction[axis];
        if (speed == 0.0f) {
            if (!(start >= min[axis] && start <= max[axis]))
                return std::nullopt;
            continue;
        }
        const float in = ((speed > 0.0f ? min : max)[axis] - start) / speed;
        const float out = ((speed > 0.0f ? max : min)[axis] - start) / speed;
        if (!(in <= out))
            return std::nullopt;
        enter = glm::max(enter, in);
        leave = glm::min(leave, out);
    }
    if (enter <= leave && enter >= 0.0f && enter < ray.range)
        return RayHit{ray.origin + enter * ray.direction, enter};
    return std::nullopt;
}

bool CKBoundingBox::MayTouch(const Ray& ray) const
{
    constexpr float kSlack = 0.01f; // for rounding
    const Vec3 half = GetHalfExtent() + kSlack;
    const Vec3 toCentre = GetCentre() - ray.origin;

    // Is there a gap along one of the box's axes?
    const Vec3 halfRay = ray.direction * (ray.range * 0.5f);
    if (glm::any(glm::greaterThan(glm::abs(toCentre - halfRay), half + glm::abs(halfRay))))
        return false;

    // Or does the ray's line pass by, as seen along one of them?
    const Vec3 slope = glm::abs(ray.direction);
    const Vec3 reach(half.y * slope.z + half.z * slope.y, half.z * slope.x + half.x * slope.z,
                     half.x * slope.y + half.y * slope.x);
    return !glm::any(glm::greaterThan(glm::abs(Cross(toCentre, ray.direction)), reach));
}
