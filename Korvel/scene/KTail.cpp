/*
 * Keeps a list of dropped points and draws it as a ribbon of vertex pairs. `SetHead` offers a
 * point; `Update` takes it once the interval has passed, then measures the box and shortens the
 * oldest segment. A segment's shrink rate is fixed when the next point closes it, so a change of
 * `shrinkFactor` reaches only later segments.
 */
#include "Korvel/scene/KTail.h"

#include "Korvel/core/KSettings.h"
#include "Korvel/scene/KQuads.h"

namespace {

constexpr size_t kMostPoints = 4096; // far more than any trail is let grow to
constexpr float kBuildUpFactor = 2.0f;

// Two triangles between each pair of vertices and the next.
std::vector<VertexIndex> RibbonIndices()
{
    std::vector<VertexIndex> indices;
    // 4096 points make 4095 segments, and the highest index is 2 * 4094 + 3 = 8191.
    for (size_t segment = 0; segment + 1 < kMostPoints; ++segment)
        for (const size_t corner : {3, 0, 1, 3, 2, 0})
            indices.push_back(static_cast<VertexIndex>(2 * segment + corner));
    return indices;
}

} // namespace

CKTail::CKTail(float interval, float halfWidth, int pointLimit)
    : CKMesh("tail"), interval(interval), width(halfWidth), pointLimit(pointLimit)
{
}

std::unique_ptr<CKTail> CKTail::Contrail(std::string_view texture, float interval, float halfWidth,
                                         int pointLimit)
{
    auto trail = std::make_unique<CKTail>(interval, halfWidth, pointLimit);
    trail->Reset();
    trail->SetTextureName(texture);
    trail->effectName = "transparent_nocull.fx";
    trail->translucent = true;
    return trail;
}

void CKTail::SetHead(const Vec3& point)
{
    // The first call after a `Reset` finds no earlier head, so the point itself is offered.
    pendingPoint = head.value_or(point);
    head = point;
}

void CKTail::Reset()
{
    points.clear();
    head.reset();
    pendingPoint.reset();
    timer = 0.0f;
    shrinkFactor = kBuildUpFactor;
}

void CKTail::Update(float dt)
{
    if (!settings.tails)
        return;

    timer += dt;
    if (timer > interval && pendingPoint) {
        AddPoint(*pendingPoint);
        pendingPoint.reset();
        timer = 0.0f;
    }
    if (GetPointCount() > pointLimit)
        shrinkFactor = 1.0f;
    // Points come only from `pendingPoint`, which `SetHead` sets together with `head`, so past
    // this check there is a head to read.
    if (points.empty())
        return;

    // With the setting off the ribbon stays as it was, its front too.
    front = *head;
    Vec3 low = front, high = front;
    for (const Point& point : points) {
        low = glm::min(low, point.position);
        high = glm::max(high, point.position);
    }
    SetCollisionBox(CKBoundingBox::Between(low, high));
    ShrinkOldest(dt);
}

void CKTail::AddPoint(const Vec3& position)
{
    if (points.size() == kMostPoints)
        points.erase(points.begin());
    if (!points.empty()) {
        Point& newest = points.back();
        newest.direction = Normalize(position - newest.position);
        newest.length = Length(position - newest.position);
        // With an interval of 0.1 s, a segment of 5 units shrinks by 25 units a second while the
        // factor is 2, and by 50 once it is 1.
        newest.shrinkRate = newest.length / (interval * shrinkFactor);
    }
    points.push_back({position});
}

void CKTail::ShrinkOldest(float dt)
{
    if (points.size() < 2)
        return;
    Point& oldest = points.front();
    oldest.length -= dt * oldest.shrinkRate;
    if (oldest.length > 0.0f)
        oldest.position = points[1].position - oldest.length * oldest.direction;
    else
        points.erase(points.begin());
}

std::span<const VertexIndex> CKTail::GetIndices() const
{
    static const std::vector<VertexIndex> indices = RibbonIndices();
    return std::span(indices).first(points.empty() ? 0 : 6 * (points.size() - 1));
}

// The front stands in for the newest point, so that the ribbon never lags behind its source.
void CKTail::BuildVertices(std::vector<MeshVertex>& vertices) const
{
    const size_t count = points.size();
    if (count < 2)
        return;

    const auto addPair = [&](const Vec3& centre, const Vec3& side, float v) {
        vertices.push_back({.position = centre + width * side, .uv = {0.0f, v}});
        vertices.push_back({.position = centre - width * side, .uv = {1.0f, v}});
    };
    addPair(front, Sideways(front, points.back().position), 1.0f);
    Vec3 newer = front;
    for (size_t age = 1; age < count; ++age) {
        const Vec3& point = points[count - 1 - age].position;
        // `Sideways` flips with the direction of its line: the front looks back at an older point,
        // the others look ahead to a newer one. The minus keeps each edge on its own side, or the
        // ribbon would twist behind the front. With 4 points, v runs 1, 0.75, 0.5, 0.25.
        addPair(point, -Sideways(point, newer), 1.0f - static_cast<float>(age) / static_cast<float>(count));
        newer = point;
    }
}
