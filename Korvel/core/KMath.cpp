/*
 * Builds the engine's transforms and takes a few measurements guarded against rounding and
 * division by zero. The engine's rows are stored as GLM's columns, so a matrix from GLM serves
 * unchanged as one for row vectors. `Turning` relies on `RotationAxis` to bring its axis to unit
 * length, and on `SafeAcos` for a cosine that rounding has pushed past 1.
 */
#include "Korvel/core/KMath.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

float SafeAcos(float x)
{
    return std::acos(std::clamp(x, -1.0f, 1.0f));
}

float DistanceToSegment(const Vec3& point, const Vec3& a, const Vec3& b)
{
    const Vec3 along = b - a;
    const float squared = Dot(along, along);
    // A segment of no length takes t = 0 and measures to `a`, which avoids a division by zero.
    // From (0, 0, 0) to (10, 0, 0), the point (13, 4, 0) gives 130 / 100, clamped to 1, so the
    // distance is that to `b`: 5.
    const float t = squared > 0.0f ? std::clamp(Dot(point - a, along) / squared, 0.0f, 1.0f) : 0.0f;
    return Length(point - (a + along * t));
}

Matrix Matrix::Translation(const Vec3& offset)
{
    return Matrix().WithOrigin(offset);
}

Matrix Matrix::Scaling(const Vec3& factors)
{
    return {{factors.x, 0, 0, 0}, {0, factors.y, 0, 0}, {0, 0, factors.z, 0}, {0, 0, 0, 1}};
}

Matrix Matrix::RotationX(float angle)
{
    const float s = std::sin(angle), c = std::cos(angle);
    return {{1, 0, 0, 0}, {0, c, s, 0}, {0, -s, c, 0}, {0, 0, 0, 1}};
}

Matrix Matrix::RotationY(float angle)
{
    const float s = std::sin(angle), c = std::cos(angle);
    return {{c, 0, -s, 0}, {0, 1, 0, 0}, {s, 0, c, 0}, {0, 0, 0, 1}};
}

Matrix Matrix::RotationZ(float angle)
{
    const float s = std::sin(angle), c = std::cos(angle);
    return {{c, s, 0, 0}, {-s, c, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
}

Matrix Matrix::RotationAxis(const Vec3& axis, float angle)
{
    const Vec3 unit = Normalize(axis);
    return unit == Vec3(0.0f) ? Matrix() : Matrix(glm::rotate(glm::mat4(1.0f), angle, unit));
}

Matrix Matrix::RotationYawPitchRoll(float yaw, float pitch, float roll)
{
    if (yaw == 0.0f && pitch == 0.0f && roll == 0.0f)
        return {};
    return RotationZ(roll) * RotationX(pitch) * RotationY(yaw);
}

Matrix Matrix::Turning(const Vec3& from, const Vec3& to)
{
    constexpr float kShortestAxis = 1e-6f; // below this the cross product is rounding noise
    const Vec3 axis = Cross(from, to);
    const float cosine = Dot(from, to);
    if (Length(axis) > kShortestAxis)
        return RotationAxis(axis, SafeAcos(cosine));
    // With almost no cross product the vectors are parallel or opposite, and the sign of the
    // cosine tells which.
    if (cosine >= 0.0f)
        return {};

    // As near to +z as can be, so that a level ship stays the right way up.
    const Vec3 lean = std::abs(from.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
    // Taking away the part along `from` leaves an axis perpendicular to it: (0.6, 0, 0.8) gives
    // (-0.48, 0, 0.36).
    return RotationAxis(lean - from * Dot(lean, from), kPi);
}

Matrix Matrix::LookAt(const Vec3& eye, const Vec3& target, const Vec3& up)
{
    const Vec3 z = Normalize(target - eye);
    const Vec3 x = Normalize(Cross(up, z));
    const Vec3 y = Cross(z, x);
    // The camera's axes stand in the columns, since the inverse of a rotation is its transpose;
    // the last row brings the eye to the origin.
    return {{x.x, y.x, z.x, 0},
            {x.y, y.y, z.y, 0},
            {x.z, y.z, z.z, 0},
            {-Dot(x, eye), -Dot(y, eye), -Dot(z, eye), 1}};
}

Matrix Matrix::Perspective(float fov, float aspect, float nearPlane, float farPlane)
{
    return Matrix(glm::perspectiveLH_ZO(fov, aspect, nearPlane, farPlane));
}

Vec3 Matrix::Project(const Vec3& p) const
{
    const Vec4 projected = Vec4(p, 1.0f) * *this;
    return Vec3(projected) / projected.w;
}

Matrix Matrix::Inverse() const
{
    return Matrix(glm::inverse(rows));
}
