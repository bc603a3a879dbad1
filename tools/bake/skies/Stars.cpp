/*
 * Builds a starry sky as one mesh of separate triangles. Stars picks directions with one seeded
 * Dice, AddStar and AddBeacon draw sizes and tints from the same Dice, and AddSpot appends the
 * triangles. Everything is laid out on the unit sphere and scaled at the very end. An extra draw
 * anywhere changes all the stars after it, even with the same seed.
 */
#include "tools/bake/skies/Stars.h"

#include "tools/bake/kit/Noise.h"
#include "tools/bake/kit/Picture.h"

namespace bake {

namespace {

constexpr int kFieldStars = 2400;
constexpr int kBeacons = 46;
constexpr int kClusters = 7;
constexpr int kClusterStars = 30;
// In radians. Any smaller, and a star twinkles as it crosses the pixels of a 768-line screen.
constexpr float kLeastRadius = 0.0026f;

const Ramp kTints{{{0.0f, Rgb(0xFFB07A)},
                   {0.2f, Rgb(0xFFE6C0)},
                   {0.5f, Rgb(0xFFFFFF)},
                   {0.8f, Rgb(0xC4DAFF)},
                   {1.0f, Rgb(0x90B4FF)}}};

// One triangle around an oval of light, whose edge is where the texture coordinates have length 1.
void AddSpot(Mesh& mesh, const Vec3& direction, const Vec2& radii, const Vec3& color)
{
    const Vec3 across = Normalize(Cross(direction, Vec3(0.3f, 0.4f, 0.87f)));
    // Needs no Normalize, provided that the direction has length 1, because the two vectors are at
    // right angles.
    const Vec3 along = Cross(direction, across);
    // The corners are 2 from the middle and the sides 1, so the circle of light just fits inside
    // the triangle.
    for (const Vec2 corner : {Vec2(0.0f, 2.0f), Vec2(-1.732f, -1.0f), Vec2(1.732f, -1.0f)}) {
        // Has to come before the vertex is added, while the size is still its index.
        mesh.indices.push_back(uint32_t(mesh.vertices.size()));
        mesh.vertices.push_back(
            {.position = direction + across * corner.x * radii.x + along * corner.y * radii.y,
             .normal = -direction,
             .diffuse = VertexColor(color),
             .uv = corner});
    }
}

void AddStar(Mesh& mesh, const Vec3& direction, Dice& dice)
{
    // The fourth power makes most stars faint: a roll of 0.5 gives 0.0625, and with it a
    // brightness of 0.34.
    const float magnitude = std::pow(dice.Unit(), 4.0f);
    const Vec3 tint = kTints(dice.Unit());
    AddSpot(mesh, direction, Vec2(kLeastRadius * (1.0f + 0.7f * magnitude)),
            tint * (0.3f + 0.7f * magnitude));
}

// One of the few bright stars: a white core, a tinted glow and a cross of rays.
void AddBeacon(Mesh& mesh, const Vec3& direction, Dice& dice)
{
    const float size = kLeastRadius * (1.0f + 1.1f * std::pow(dice.Unit(), 3.0f));
    const Vec3 tint = kTints(dice.Unit());
    AddSpot(mesh, direction, Vec2(1.6f * size), Vec3(1.0f));
    AddSpot(mesh, direction, Vec2(3.5f * size), tint * 0.3f);
    AddSpot(mesh, direction, Vec2(10.0f * size), tint * tint * 0.09f);
    // The rays are long in one direction and kLeastRadius in the other, so they stay thin however
    // large the beacon is.
    AddSpot(mesh, direction, Vec2(9.0f * size, kLeastRadius), tint * 0.3f);
    AddSpot(mesh, direction, Vec2(kLeastRadius, 9.0f * size), tint * 0.3f);
}

} // namespace

Mesh Stars(float radius, uint32_t seed, const std::function<float(const Vec3&)>& likelihood)
{
    Dice dice(seed);
    // Tries again until a direction is kept, so `likelihood` shapes where the stars gather but not
    // how many there are. It has to be above 0 somewhere, or the loop never ends.
    const auto place = [&] {
        for (;;)
            if (const Vec3 direction = dice.Direction(); dice.Chance(likelihood(direction)))
                return direction;
    };

    Mesh mesh;
    for (int i = 0; i < kFieldStars; ++i)
        AddStar(mesh, place(), dice);
    for (int i = 0; i < kBeacons; ++i)
        AddBeacon(mesh, place(), dice);
    // Only the centre is subject to `likelihood`; its stars may spill into emptier sky.
    for (int i = 0; i < kClusters; ++i) {
        const Vec3 centre = place();
        for (int star = 0; star < kClusterStars; ++star) {
            // From 0.0044 to 0.1, with the square crowding the stars toward the centre.
            const float spread = 0.07f * std::pow(dice.Between(0.25f, 1.2f), 2.0f);
            AddStar(mesh, Normalize(centre + dice.Direction() * spread), dice);
        }
    }
    return mesh.Transformed(Matrix::Scaling(radius));
}

Argb VertexColor(const Vec3& color)
{
    // Clamping keeps each channel within its byte, and the added half rounds where the conversion
    // would cut off: 0.5 becomes 128.
    const glm::ivec3 bytes(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
    return MakeArgb(255, bytes.r, bytes.g, bytes.b);
}

} // namespace bake
