// The light that never changes on a ship, worked out once for each corner: how much of the sky the rest of
// the hull hides from it, and what the ship's own lamps spill on it.
#include "tools/bake/kit/Noise.h"
#include "tools/bake/ships/Shape.h"

#include <algorithm>
#include <array>

namespace bake::ships {

namespace {

constexpr int kCells = 128; // along each side of the cube round the shape
constexpr int kRays = 24;
constexpr int kRaySteps = 16; // of one cell each
constexpr float kDarkestCrevice = 0.35f;
constexpr float kSurfaceBrightness = 2.6f;
constexpr float kHaloBrightness = 0.9f;
constexpr float kMostSpill = 1.3f;
constexpr float kSpillReach = 0.22f; // of the ship's size; any further and the whole hull takes the colour

// Which cells of a grid have a face in them.
class Occupancy {
public:
    explicit Occupancy(const Shape& shape)
    {
        const Box bounds = shape.Bounds();
        const float half = std::max({bounds.halfExtent.x, bounds.halfExtent.y, bounds.halfExtent.z}) * 1.01f;
        origin = bounds.centre - half;
        cell = 2.0f * half / kCells;
        std::ranges::generate(directions, [dice = Dice(1)]() mutable { return dice.Direction(); });
        for (const Face& face : shape.faces)
            for (size_t i = 2; i < face.corners.size(); ++i)
                Fill(face.corners[0].position, face.corners[i - 1].position, face.corners[i].position);
    }

    // From 0 deep in a crevice to 1 in the open.
    float Openness(const Corner& corner) const
    {
        const Vec3 start = corner.position + corner.normal * cell * 1.8f;
        float open = 0.0f;
        for (const Vec3& direction : directions) {
            const Vec3 step = Normalize(corner.normal * 1.1f + direction) * cell;
            int steps = 0;
            while (steps < kRaySteps && !IsFull(start + step * float(steps)))
                ++steps;
            open += float(steps * steps) / (kRaySteps * kRaySteps);
        }
        return open / kRays;
    }

private:
    // -1 outside the grid.
    int IndexOf(const Vec3& point) const
    {
        const glm::ivec3 at(glm::floor((point - origin) / cell));
        const bool inside = at == glm::clamp(at, 0, kCells - 1);
        return inside ? (at.z * kCells + at.y) * kCells + at.x : -1;
    }

    bool IsFull(const Vec3& point) const
    {
        const int index = IndexOf(point);
        return index >= 0 && full[index];
    }

    void Fill(const Vec3& a, const Vec3& b, const Vec3& c)
    {
        const int steps = 1 + int(1.5f * std::max(Length(b - a), Length(c - a)) / cell);
        for (int u = 0; u <= steps; ++u)
            for (int v = 0; u + v <= steps; ++v)
                full.at(IndexOf(a + ((b - a) * float(u) + (c - a) * float(v)) / float(steps))) = true;
    }

    std::array<Vec3, kRays> directions;
    Vec3 origin;
    float cell;
    std::vector<bool> full = std::vector<bool>(kCells * kCells * kCells);
};

struct Source {
    Vec3 position;
    Vec3 facing; // zero if it shines every way
    float area;
    Vec3 color;
};

std::vector<Source> SourcesOf(const Shape& shape)
{
    std::vector<Source> sources;
    for (const Face& face : shape.faces)
        if (face.finish.kind == Finish::Kind::Glowing)
            sources.push_back({(face.corners[0].position + face.corners[2].position) * 0.5f, face.facing,
                               face.Area(), face.finish.paint * kSurfaceBrightness});
    for (const Halo& halo : shape.halos)
        if (!halo.beacon)
            sources.push_back(
                {halo.centre, Vec3(0.0f), halo.radii.y * halo.radii.z * 0.5f, halo.color * kHaloBrightness});
    return sources;
}

// Nothing casts shadows, and light wraps a little round corners, as it would in a haze.
Vec3 SpillOn(const Corner& corner, const std::vector<Source>& sources, float reach)
{
    Vec3 sum(0.0f);
    for (const Source& source : sources) {
        const Vec3 offset = source.position - corner.position, toward = Normalize(offset);
        const float received = std::max(Dot(corner.normal, toward) + 0.15f, 0.0f);
        const float given = std::max(0.35f - 0.65f * Dot(source.facing, toward), 0.0f);
        const float squared = Dot(offset, offset), falloff = source.area / (squared + source.area);
        sum += source.color * (received * given * falloff * std::max(1.0f - squared / (reach * reach), 0.0f));
    }
    return sum / (1.0f + std::max({sum.r, sum.g, sum.b}) / kMostSpill);
}

} // namespace

Shape Shape::Lit() const
{
    const Occupancy occupancy(*this);
    const std::vector<Source> sources = SourcesOf(*this);
    const float reach = Length(Bounds().halfExtent) * kSpillReach;
    Shape result = *this;
    for (Face& face : result.faces)
        if (face.finish.kind != Finish::Kind::Glowing)
            for (Corner& corner : face.corners) {
                corner.shade *= glm::mix(kDarkestCrevice, 1.0f, occupancy.Openness(corner));
                corner.spill = SpillOn(corner, sources, reach);
            }
    return result;
}

} // namespace bake::ships
