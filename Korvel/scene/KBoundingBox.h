#pragma once

#include "Korvel/core/KMath.h"

#include <optional>

// The points `origin + t * direction` for t from 0 up to, but not including, `range`. With a unit direction
// that is a distance.
struct Ray {
    Vec3 origin;
    Vec3 direction;
    float range;
};

struct RayHit {
    Vec3 point;
    float distance; // the ray's t
};

// A box along the axes of the space it is given in: a part's own space for a collision box, the world for
// the bounds of a part or an object. It is never flat, so even a point or a single quad can be hit.
class CKBoundingBox {
public:
    static constexpr float kSmallestHalfExtent = 0.001f;

    CKBoundingBox() = default;
    CKBoundingBox(const Vec3& centre, const Vec3& halfExtent);

    // The box with these two opposite corners.
    static CKBoundingBox Between(const Vec3& a, const Vec3& b);

    Vec3 GetCentre() const { return (min + max) * 0.5f; }
    Vec3 GetHalfExtent() const { return (max - min) * 0.5f; }
    bool operator==(const CKBoundingBox&) const = default;

    bool Overlaps(const CKBoundingBox& other) const
    {
        // Without branches: among boxes scattered at random, none of the six could be predicted.
        return (min.x <= other.max.x) & (max.x >= other.min.x) & (min.y <= other.max.y) &
               (max.y >= other.min.y) & (min.z <= other.max.z) & (max.z >= other.min.z);
    }

    // Grows to hold the other box too.
    void Merge(const CKBoundingBox& other)
    {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    // The box around this one's eight transformed corners.
    CKBoundingBox Transformed(const Matrix& matrix) const;

    // Where the ray enters the box. A ray that starts inside does not enter it.
    std::optional<RayHit> RayTest(const Ray& ray) const;

    // A quick test that errs towards yes: false means that no point of the ray is in the box.
    bool MayTouch(const Ray& ray) const;

    Vec3 min{-kSmallestHalfExtent};
    Vec3 max{kSmallestHalfExtent};
};
