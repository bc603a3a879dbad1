/*
 * Builds a wrecked ring-shaped station, its plating texture and the description that joins them,
 * out of plain blocks and fixed random seeds. The wheel lies in the xy plane around its hub: a rim
 * piece is modelled on the +x axis, then turned about z to its place, and loose shards fill the
 * break. One Dice passes through the rim pieces and then the shards, so an extra draw changes
 * whatever comes after it.
 */
#include "tools/bake/skies/Derelict.h"

#include "tools/bake/kit/Description.h"
#include "tools/bake/kit/Noise.h"
#include "tools/bake/kit/Picture.h"
#include "tools/bake/skies/Stars.h"

namespace bake {

namespace {

constexpr int kSegments = 60;
// With five bare ones at each end, 51 of the 60 places are filled, which leaves a break of nine
// places, or 54 degrees.
constexpr int kWholeSegments = 41;
constexpr int kBareSegments = 5; // at each end of the break, only ribs are left
constexpr int kSegmentsPerSpoke = 10;
constexpr int kShards = 70;
constexpr float kPlatingRepeats = 3.0f; // to a unit

constexpr Vec3 kHull = Rgb(0x989A9C), kFrame = Rgb(0x585450), kRust = Rgb(0x8C5C40), kPanel = Rgb(0x38486C);

Mesh Block(const Vec3& centre, const Vec3& half, const Vec3& paint)
{
    Mesh block;
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {-1.0f, 1.0f}) {
            // Taking the other two axes in cyclic order, and mirroring u along with the side,
            // gives opposite faces the same winding as seen from outside.
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            block.Add(Mesh::Surface(1, 1, [&](Vec2 at) {
                Vec3 normal(0.0f), corner;
                normal[axis] = corner[axis] = side;
                corner[u] = side * (2.0f * at.x - 1.0f);
                corner[v] = 2.0f * at.y - 1.0f;
                const Vec3 position = centre + corner * half;
                return MeshVertex{.position = position,
                                  .normal = normal,
                                  .diffuse = VertexColor(paint),
                                  .uv = Vec2(position[u], position[v]) * kPlatingRepeats};
            }));
        }
    return block;
}

// A piece of the rim, on the +x axis.
Mesh Segment(int index, Dice& dice)
{
    const auto rib = [](float z) { return Block({0.95f, 0, z}, {0.06f, 0.008f, 0.008f}, kFrame); };
    // Neighbours stand 6 degrees apart, so at radius 0.9 a half length of 0.9 * tan(3 degrees) =
    // 0.047 would just meet; 0.05 makes the rail overlap.
    Mesh segment = Block({0.9f, 0, 0}, {0.012f, 0.05f, 0.02f}, kFrame);
    segment.Add(Block({1.0f, 0, 0}, {0.008f, 0.008f, 0.09f}, kFrame)).Add(rib(0.085f)).Add(rib(-0.085f));
    // At the ends the test stops before Chance, so no draw is made there; elsewhere one piece in
    // ten goes bare by luck.
    if (index < kBareSegments || index >= kWholeSegments + kBareSegments || dice.Chance(0.1f))
        return segment;

    const Vec3 paint = glm::mix(kHull, kRust, std::pow(dice.Unit(), 3.0f));
    segment.Add(Block({0.95f, 0, 0}, {0.047f, 0.051f, 0.078f}, paint));
    const float height = dice.Between(-0.06f, 0.06f), size = dice.Between(0.012f, 0.035f);
    segment.Add(Block({0.95f, 0, height}, {size + 0.035f, size, 0.045f}, paint * 0.8f));
    // Places 7, 17, 27 and 37 can carry a spoke, 60 degrees apart; 47 has already returned above
    // as a bare end.
    if (index % kSegmentsPerSpoke == 7) {
        segment.Add(Block({0.52f, 0, 0}, {0.4f, 0.016f, 0.022f}, kHull));
        segment.Add(Block({0.62f, 0, 0}, {0.07f, 0.032f, 0.036f}, kRust));
        segment.Add(Block({0.95f, 0, 0}, {0.075f, 0.07f, 0.11f}, kHull));
    }
    return segment;
}

Mesh Hub()
{
    // A half depth of 0.062 is 0.15 * tan(22.5 degrees), so four copies at steps of 45 degrees
    // close into a regular eight-sided drum. The other two blocks keep that ratio.
    Mesh side = Block({0, 0, 0}, {0.15f, 0.062f, 0.08f}, kHull);
    side.Add(Block({0, 0, 0.05f}, {0.08f, 0.033f, 0.3f}, kHull * 0.85f));
    side.Add(Block({0, 0, -0.3f}, {0.12f, 0.05f, 0.03f}, kRust));
    Mesh hub = Block({0, 0, 0.1f}, {0.012f, 0.012f, 0.75f}, kFrame);
    for (int i = 0; i < 4; ++i)
        hub.Add(side.Transformed(Matrix::RotationZ(float(i) * kPi / 4)));
    for (const float x : {-0.36f, -0.14f, 0.14f})
        hub.Add(Block({x, 0, 0.58f}, {0.1f, 0.004f, 0.07f}, kPanel));
    return hub;
}

Mesh Station()
{
    Dice dice(5);
    const auto turn = [](float segments) { return Matrix::RotationZ(2.0f * kPi * segments / kSegments); };
    Mesh station = Hub();
    const int standing = kWholeSegments + 2 * kBareSegments;
    for (int i = 0; i < standing; ++i)
        station.Add(Segment(i, dice).Transformed(turn(float(i))));
    for (int i = 0; i < kShards; ++i) {
        const float size = 0.008f + 0.045f * std::pow(dice.Unit(), 4.0f);
        const Vec3 axis = dice.Direction(), stray = dice.Direction();
        const float distance = dice.Between(0.0f, 0.4f), place = dice.Between(float(standing), kSegments);
        // From left to right, the product spins the shard about its own centre, moves it out to
        // the rim, then turns it into the break, between places 51 and 60.
        station.Add(Block(Vec3(0.0f), Vec3(1.4f, 0.9f, 0.3f) * size, i % 3 ? kHull : kRust)
                        .Transformed(Matrix::RotationAxis(axis, float(i)) *
                                     Matrix::Translation(Vec3(1.1f, 0, 0) + stray * distance) * turn(place)));
    }
    // The player, who is along +x, sees the wheel aslant with its break to one side.
    return station.Transformed(Matrix::RotationZ(-0.9f) * Matrix::RotationY(0.55f));
}

// Plates of uneven shade with dark seams, and soot.
Picture Plating()
{
    constexpr int kPlates = 8;
    return Picture::Paint(128, 128, [](Vec2 uv) {
        const Vec2 plate = glm::floor(uv * float(kPlates)), within = uv * float(kPlates) - plate;
        // Seeding by plate gives all pixels of a plate the same shade: plate (3, 2) uses seed 3 +
        // 2 * 8 = 19.
        const float shade = Dice(uint32_t(plate.x + plate.y * kPlates)).Between(0.7f, 1.0f);
        const float seam = glm::min(within.x, within.y) < 0.1f ? 0.6f : 1.0f;
        const float soot = 0.9f + 0.6f * Fractal(Vec3(uv * 4.0f, 0.5f), 4, 3, 0.6f, {4, 4, 0});
        return Vec4(Vec3(shade * seam * soot), 1.0f);
    });
}

} // namespace

void AddDerelict(Oven& oven)
{
    oven.Add("Textures/sky_derelict.png", [] { return Plating().Png(); });
    oven.Add("Objects/sky_derelict.a3d", [] { return MeshFile({{"station", Station()}}); });
    oven.Add("Objects/sky_derelict.adf", [] {
        const Material material{
            .textures = {"sky_derelict.png"}, .effect = "sky_derelict.fx", .layer = Layer::Far};
        return Description("sky_derelict.a3d").Part("station", material).Text();
    });
}

} // namespace bake
