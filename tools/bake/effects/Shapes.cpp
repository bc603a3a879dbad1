/*
 * Generates the plain meshes that light effects are drawn on. The functions share no state: each
 * gets a grid, ring or ball from Mesh, sets through uv where the picture falls on it, and returns
 * it by value.
 */
#include "tools/bake/effects/Shapes.h"

namespace bake::effects {

Mesh Plume(float radius, float length)
{
    constexpr int kBlades = 3;
    const Mesh blade = Mesh::Surface(1, 1, [&](Vec2 uv) {
        return MeshVertex{.position = {uv.y * length, (uv.x * 2.0f - 1.0f) * radius, 0.0f}, .uv = uv};
    });
    Mesh plume;
    // Each blade spans both sides of the axis, so angles of 0, 60 and 120 degrees already cover
    // the full turn.
    for (int i = 0; i < kBlades; ++i)
        plume.Add(blade.Transformed(Matrix::RotationX(kPi * float(i) / kBlades)));

    // Each disc is the picture's row at that place, spun about the axis.
    for (const float along : {0.08f, 0.26f})
        plume.Add(Mesh::Surface(12, 1, [&](Vec2 uv) {
            const float angle = 2.0f * kPi * uv.x, out = radius * uv.y;
            return MeshVertex{.position = {along * length, out * std::cos(angle), out * std::sin(angle)},
                              .normal = {1.0f, 0.0f, 0.0f},
                              .uv = {0.5f + 0.5f * uv.y, along}};
        }));
    return plume;
}

Mesh Wave(float radius, float width, int repeats)
{
    Mesh ring = Mesh::Ring(radius * (1.0f - width), radius, 64);
    for (MeshVertex& vertex : ring.vertices)
        vertex.uv.x *= float(repeats);
    return ring;
}

Mesh Bubble(float radius)
{
    constexpr float kRepeats = 7.0f;    // round the equator
    constexpr float kNearPole = 0.995f; // the mapping has no end at the pole itself
    Mesh ball = Mesh::Sphere(radius, 32, 20);
    // atanh of the height is Mercator's mapping: v stretches toward the poles just as the circles
    // of latitude shrink. kNearPole keeps it finite, at about 3.3 repeats from equator to pole.
    for (MeshVertex& vertex : ball.vertices)
        vertex.uv = kRepeats * Vec2(vertex.uv.x, std::atanh(vertex.normal.z * kNearPole) / (2.0f * kPi));
    // Turned last, as the mapping reads the poles along z.
    return ball.Transformed(Matrix::RotationY(0.5f * kPi));
}

Mesh Patch(float halfSize)
{
    return Mesh::Surface(1, 1, [&](Vec2 uv) {
        return MeshVertex{.position = Vec3((uv * 2.0f - 1.0f) * halfSize, 0.0f), .uv = uv};
    });
}

} // namespace bake::effects
