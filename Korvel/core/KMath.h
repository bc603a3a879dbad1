#pragma once

// The engine's geometry: left-handed, with row vectors. A point is transformed as `p * M`, and in `A * B`
// the transform A applies first.

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <limits>
#include <numbers>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

constexpr float kPi = std::numbers::pi_v<float>;

template <int N>
float Dot(const glm::vec<N, float>& a, const glm::vec<N, float>& b)
{
    return glm::dot(a, b);
}

template <int N>
float Length(const glm::vec<N, float>& v)
{
    return glm::length(v);
}

// The zero vector stays zero.
template <int N>
glm::vec<N, float> Normalize(const glm::vec<N, float>& v)
{
    const float length = glm::length(v);
    return length > 0.0f ? v / length : glm::vec<N, float>(0.0f);
}

inline Vec3 Cross(const Vec3& a, const Vec3& b)
{
    return glm::cross(a, b);
}

// The arc cosine of x clamped to -1..1.
float SafeAcos(float x);

// How near the segment from a to b comes to the point.
float DistanceToSegment(const Vec3& point, const Vec3& a, const Vec3& b);

// Drops the fraction. Unlike a cast it is defined for every value: it saturates, and NaN gives 0.
constexpr int Truncate(double value)
{
    constexpr int low = std::numeric_limits<int>::min();
    constexpr int high = std::numeric_limits<int>::max();
    if (value > low && value < high)
        return static_cast<int>(value);
    return value >= high ? high : value <= low ? low : 0;
}

// A 4 x 4 transform, the identity until told otherwise. Row 3 is the translation.
class Matrix {
public:
    Matrix() = default;
    Matrix(const Vec4& row0, const Vec4& row1, const Vec4& row2, const Vec4& row3)
        : rows(row0, row1, row2, row3)
    {
    }

    static Matrix Translation(const Vec3& offset);
    static Matrix Scaling(const Vec3& factors);
    static Matrix Scaling(float factor) { return Scaling(Vec3(factor)); }
    static Matrix RotationX(float angle);
    static Matrix RotationY(float angle);
    static Matrix RotationZ(float angle);
    // The axis need not be of unit length. There is no turning about a zero axis: that gives the identity.
    static Matrix RotationAxis(const Vec3& axis, float angle);
    // Roll about z, then pitch about x, then yaw about y.
    static Matrix RotationYawPitchRoll(float yaw, float pitch, float roll);
    // The shortest rotation that takes the unit vector `from` onto the unit vector `to`. For opposite vectors
    // it is a half turn about some perpendicular axis.
    static Matrix Turning(const Vec3& from, const Vec3& to);
    static Matrix LookAt(const Vec3& eye, const Vec3& target, const Vec3& up);
    // `fov` is vertical, in radians; depth runs from 0 at the near plane to 1 at the far one.
    static Matrix Perspective(float fov, float aspect, float nearPlane, float farPlane);

    Vec4& operator[](int row) { return rows[row]; }
    const Vec4& operator[](int row) const { return rows[row]; }
    bool operator==(const Matrix&) const = default;

    Matrix operator*(const Matrix& then) const { return Matrix(then.rows * rows); }
    Matrix& operator*=(const Matrix& then) { return *this = *this * then; }
    friend Vec4 operator*(const Vec4& v, const Matrix& m) { return m.rows * v; }

    // For affine transforms, which is all but the projections.
    Vec3 TransformPoint(const Vec3& p) const { return TransformDirection(p) + Origin(); }
    Vec3 TransformDirection(const Vec3& d) const
    {
        return Vec3(rows[0] * d.x + rows[1] * d.y + rows[2] * d.z);
    }
    // Transforms the point and divides by w.
    Vec3 Project(const Vec3& p) const;

    Vec3 Origin() const { return Vec3(rows[3]); }
    Matrix WithOrigin(const Vec3& origin) const { return {rows[0], rows[1], rows[2], Vec4(origin, 1.0f)}; }
    Matrix Inverse() const;

    // The same transform for those who multiply `M * p`, as GLM and shaders do.
    const glm::mat4& Columns() const { return rows; }

private:
    explicit Matrix(const glm::mat4& columns) : rows(columns) {}

    glm::mat4 rows{1.0f};
};
