#pragma once

#include "Korvel/scene/KMesh.h"

// A contrail: a ribbon that follows a moving point, faces the camera along its length and shrinks away at its
// old end. Each frame its owner calls `SetHead`, then `Update`, and submits it. With the `tails` setting off
// it neither grows nor shrinks.
class CKTail final : public CKMesh {
public:
    // A point is dropped every `interval` seconds and the oldest segment takes as long to vanish. After a
    // `Reset` it takes twice as long until there are more than `pointLimit` points, which sets the length.
    CKTail(float interval, float halfWidth, int pointLimit);

    // A trail as ships and rockets have it: reset, translucent, and drawn on both sides with this texture.
    static std::unique_ptr<CKTail> Contrail(std::string_view texture, float interval, float halfWidth,
                                            int pointLimit);

    void Update(float dt) override;

    // Moves the ribbon's front to this point in the world, and offers the previous one as its next point.
    void SetHead(const Vec3& point);
    void Reset();

    // Nothing is drawn with fewer than two. The last one never goes.
    int GetPointCount() const { return static_cast<int>(points.size()); }
    std::span<const VertexIndex> GetIndices() const override;

private:
    struct Point {
        Vec3 position;
        // The segment to the next newer point.
        Vec3 direction{0.0f};
        float length = 0.0f;
        float shrinkRate = 0.0f; // units a second, once it is the oldest
    };

    void AddPoint(const Vec3& position);
    void ShrinkOldest(float dt);
    void BuildVertices(std::vector<MeshVertex>& vertices) const override;
    bool PlaysVertexEffect() const override { return false; }

    float interval;
    float width;
    int pointLimit;
    std::vector<Point> points; // oldest first
    std::optional<Vec3> head;
    Vec3 front{0.0f}; // the head as the last update found it, where the ribbon begins
    std::optional<Vec3> pendingPoint;
    float timer = 0.0f;
    float shrinkFactor = 1.0f; // intervals that a new segment will take to vanish
};
