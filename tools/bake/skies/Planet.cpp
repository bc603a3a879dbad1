/*
 * Makes a planet or moon as just the side that faces the viewer, with pictures projected as that
 * viewer sees it. A Portrait fixes the viewpoint, and the globe mesh and the pictures must share
 * one: Project gives a vertex its place in the picture, and PointAt goes the other way, from a
 * pixel to the surface. AddBody bakes it all in one batch: pictures, then the globe, then a halo
 * and rings if the world has them, and last the model and its description.
 */
#include "tools/bake/skies/Planet.h"

#include "tools/bake/kit/Description.h"
#include "tools/bake/kit/Noise.h"
#include "tools/bake/skies/Stars.h"

namespace bake {

namespace {

constexpr float kHaloInside = 0.985f, kHaloOutside = 1.13f; // in radii of the limb
constexpr float kRingsInside = 1.22f, kRingsOutside = 1.78f;

// The picture of a unit sphere, taken from `distance` along +x, that just holds its outline.
struct Portrait {
    // Depth and radius of the circle where the line of sight grazes the sphere.
    float LimbDepth() const { return 1.0f / distance; }
    float LimbRadius() const { return std::sqrt(1.0f - LimbDepth() * LimbDepth()); }
    // The tangent of the picture's half angle, one per cent wider than the outline. At distance 14
    // the limb has depth 0.071 and radius 0.997, so this is 1.01 * 0.997 / 13.93 = 0.072.
    float Spread() const { return 1.01f * LimbRadius() / (distance - LimbDepth()); }

    Vec2 Project(const Vec3& point) const
    {
        return Vec2(point.y, -point.z) / ((distance - point.x) * Spread()) * 0.5f + 0.5f;
    }

    // Beyond the outline, the nearest point of it.
    Vec3 PointAt(const Vec2& uv) const
    {
        const Vec2 slope = (uv * 2.0f - 1.0f) * Spread();
        const Vec3 ray = Normalize(Vec3(-1.0f, slope.x, -slope.y));
        // How far along the ray its nearest point to the centre lies. Stepping back by `inside`
        // reaches the front of the sphere; for a ray that misses, `inside` is clamped to 0. In the
        // middle of the picture the step is distance - 1, which gives (1, 0, 0).
        const float closest = -ray.x * distance;
        const float inside = std::sqrt(glm::max(1.0f + closest * closest - distance * distance, 0.0f));
        return Normalize(Vec3(distance, 0.0f, 0.0f) + ray * (closest - inside));
    }

    float distance;
    int pixels;
    int columns; // round the limb. Small triangles are dear, and the halo hides the corners of the outline.
    int rows;
};

Vec3 Outward(float turns)
{
    return {0.0f, std::cos(2.0f * kPi * turns), -std::sin(2.0f * kPi * turns)};
}

Mesh Globe(const World& world, const Portrait& portrait)
{
    return Mesh::Surface(portrait.columns, portrait.rows, [&](Vec2 at) {
        // The cap goes a little past the limb, to 70 degrees from +x against 65 for a planet, so
        // that its edge stays out of sight.
        const float down = at.y * std::acos(portrait.LimbDepth() - 0.08f);
        const Vec3 point = Vec3(std::cos(down), 0.0f, 0.0f) + Outward(at.x) * std::sin(down);
        return MeshVertex{.position = point,
                          .normal = point,
                          .diffuse = VertexColor(Rgb(world.air)),
                          .uv = portrait.Project(point),
                          .uv2 = {world.molten ? 0.0f : 1.0f, 0.0f}};
    });
}

// A flat ring around the limb. Its v is 0 on the limb and 1 where the air ends.
Mesh Halo(const World& world, const Portrait& portrait)
{
    return Mesh::Surface(portrait.columns, 1, [&](Vec2 at) {
        const float radius = glm::mix(kHaloInside, kHaloOutside, at.y);
        // Limb depth and limb radius are the legs of a right triangle with hypotenuse 1, so depth
        // + out is already a unit normal.
        const Vec3 depth(portrait.LimbDepth(), 0.0f, 0.0f), out = Outward(at.x) * portrait.LimbRadius();
        return MeshVertex{.position = depth + out * radius,
                          .normal = depth + out,
                          .diffuse = VertexColor(Rgb(world.air)),
                          .uv = {at.x, (radius - 1.0f) / (kHaloOutside - 1.0f)}};
    });
}

Picture RingsPicture(const World& world)
{
    return Picture::Paint(4, 1024, [&](Vec2 uv) {
        const auto along = [&](float scale) { return Vec3(uv.y * scale, 0.3f, 0.6f); };
        const float grooves = Fractal(along(9.0f), 6, world.seed, 0.75f);
        const float gaps = SmoothStep(0.015f, 0.035f, std::abs(uv.y - 0.64f)) *
                           SmoothStep(0.002f, 0.012f, std::abs(uv.y - 0.88f));
        const float edges = SmoothStep(0.0f, 0.25f, uv.y) * SmoothStep(1.0f, 0.96f, uv.y);
        const Vec3 color = glm::mix(Rgb(world.rings), Vec3(0.75f), Saturate(Noise(along(5.0f), world.seed)));
        // Grooves alter colour and opacity together: noise above 0.17 is fully opaque before gaps
        // and edges cut it, and noise below -0.6 leaves nothing.
        return Vec4(color * (0.9f + 0.8f * grooves), Saturate(0.78f + 1.3f * grooves) * gaps * edges);
    });
}

// The two pictures that planet_globe.fx describes.
void PutPictures(const Oven& oven, const World& world, const Portrait& portrait,
                 const std::vector<std::string>& names)
{
    const int size = portrait.pixels;
    const Surveyor surveyor(world);
    Picture color(size, size), relief(size, size), shape(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Vec2 uv = (Vec2(x, y) + 0.5f) / float(size);
            const Vec3 point = portrait.PointAt(uv);
            // The outline has radius 0.495 in the picture, so 0.51 also surveys a thin rim beyond
            // it and spares the corners the work.
            const Spot spot = Length(uv - 0.5f) < 0.51f ? surveyor.At(point) : Spot{.color = Vec3(0.3f)};
            color.At(x, y) = Vec4(spot.color, 1.0f);
            shape.At(x, y) = Vec4(point, spot.height);
            relief.At(x, y).b = 0.25f * (1.0f - spot.gloss) + 0.75f * Saturate(spot.glow);
        }

    // Outside the outline, neighbouring pixels can map to the same point, so the length is kept
    // above zero. A rise of 0.001 over a step of 0.0025 gives -0.4, stored as 0.3; level ground is
    // 0.5.
    const auto slope = [](const Vec4& step) { return -step.w / glm::max(Length(Vec3(step)), 1e-3f); };
    // This needs a pass of its own, since it reads pixels to the right and below, which the first
    // loop would not have filled yet.
    for (int y = 1; y < size - 1; ++y)
        for (int x = 1; x < size - 1; ++x) {
            relief.At(x, y).r = 0.5f + 0.5f * slope(shape.At(x + 1, y) - shape.At(x - 1, y));
            relief.At(x, y).g = 0.5f + 0.5f * slope(shape.At(x, y - 1) - shape.At(x, y + 1));
        }

    oven.Put("Textures/" + names[0], color.Jpeg());
    oven.Put("Textures/" + names[1], relief.Jpeg(94));
}

void AddBody(Oven& oven, const World& world, const Portrait& portrait)
{
    const std::string name = "planet_" + world.name;
    oven.AddBatch(name, [&oven, world, portrait, name] {
        Description description(name + ".a3d");
        std::vector<MeshNode> parts;
        const auto add = [&](const std::string& part, Mesh mesh, std::vector<std::string> textures,
                             bool translucent) {
            description.Part(part, {.textures = std::move(textures),
                                    .effect = "planet_" + part + ".fx",
                                    .translucent = translucent,
                                    .layer = Layer::Far});
            parts.push_back({part, std::move(mesh)});
        };

        // The order counts: PutPictures writes the colour under the first name and the relief
        // under the second, and the halo takes the first.
        const std::vector pictures{name + ".jpg", name + "_relief.jpg"};
        PutPictures(oven, world, portrait, pictures);
        add("globe", Globe(world, portrait), pictures, false);
        if (world.air)
            add("halo", Halo(world, portrait), {pictures[0]}, true);
        if (world.rings) {
            // Turns the ring's z axis onto the pole, which need not be of unit length but must not
            // be zero.
            const Matrix tilt = Matrix::Turning({0, 0, 1}, Normalize(world.pole));
            oven.Put("Textures/" + name + "_rings.tga", RingsPicture(world).Tga());
            add("rings", Mesh::Ring(kRingsInside, kRingsOutside, 2 * portrait.columns).Transformed(tilt),
                {name + "_rings.tga"}, true);
        }
        oven.Put("Objects/" + name + ".a3d", MeshFile(parts));
        oven.Put("Objects/" + name + ".adf", description.Text());
    });
}

} // namespace

void AddPlanet(Oven& oven, const World& world)
{
    // Its surface is 410 from the player, and its radius 300.
    AddBody(oven, world, {.distance = 710.0f / 300.0f, .pixels = 1024, .columns = 64, .rows = 10});
}

// From 14 radii away the limb lies 86 degrees from +x, so nearly half of the moon shows. It spans
// about 8 degrees of view against a planet's 50, and makes do with a coarser picture and mesh.
void AddMoon(Oven& oven, const World& world)
{
    AddBody(oven, world, {.distance = 14.0f, .pixels = 256, .columns = 32, .rows = 5});
}

} // namespace bake
