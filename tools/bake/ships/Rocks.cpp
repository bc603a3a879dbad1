// Meteors, their chips, and the stones behind the menus.
#include "tools/bake/kit/Noise.h"
#include "tools/bake/ships/Models.h"

namespace bake::ships {

namespace {

// One kind of stone. Its form is worked out on a ball of radius about 1 and stretched by `radii`
// at the end, so cuts and craters stretch with it.
struct Rock {
    const char* name;
    const char* part;
    Vec3 radii;
    int grid; // quads along each edge of the cube it is blown up from
    // Scales the glow of the cracks; 0 leaves the stone cold.
    float heat;
    // The noise also uses the next two numbers, so seeds closer than three apart would share
    // patterns.
    uint32_t seed;
    bool solid = false;
    bool fades = false;
};

constexpr Rock kRocks[]{
    {"fighter10", "fighter", {8.2f, 7.0f, 6.6f}, 13, 1.0f, 5, true},
    {"fighter10_2", "fighter", {31, 21, 19}, 13, 0.85f, 12, true},
    {"stone", "stone", {5.2f, 4.0f, 3.4f}, 4, 0.0f, 23},
    {"stone_fire", "stone", {2.6f, 2.0f, 1.6f}, 2, 1.5f, 31, false, true},
};

// A lumpy ball with flat faces broken off it and craters knocked into it.
Vec3 SurfacePoint(const Rock& rock, const Vec3& toward)
{
    const Vec3 direction = Normalize(toward);
    // The dice start afresh from the seed on each call, so every direction meets the same cuts and
    // craters. The order of the throws is thus part of the rock's form.
    Dice dice(rock.seed);
    float radius = 1.05f + 0.25f * Fractal(direction * 1.3f, 2, rock.seed);
    for (int cut = 0; cut < 12; ++cut) {
        // Each cut is a plane `depth` from the centre. With a facing of 0.8, a radius of 1.05
        // reaches 0.84 and is cut back to 1.0 by a plane at 0.8. Directions facing away never pass
        // the test, so the division is by a positive number.
        const float facing = Dot(direction, dice.Direction()), depth = dice.Between(0.72f, 0.95f);
        if (facing * radius > depth)
            radius = depth / facing;
    }
    for (int crater = 0; crater < 16; ++crater) {
        const Vec3 middle = dice.Direction();
        // Distance is counted in crater sizes: the floor lies within 0.3, the wall climbs to 1,
        // and the raised rim fades out by 1.4.
        const float size = dice.Between(0.2f, 0.4f), out = Length(direction - middle) / size;
        radius += size * (0.1f * SmoothStep(1.4f, 1.0f, out) - 0.42f * SmoothStep(1.0f, 0.3f, out));
    }
    return direction * (radius + 0.08f * Fractal(direction * 4.0f, 2, rock.seed + 2)) * rock.radii;
}

// The second coordinates hold the heat of the cracks and the darkness of the hollows, for rock.fx.
Mesh RockMesh(const Rock& rock)
{
    // The six faces of a cube, each turned from the one that looks along +z.
    const Matrix sides[]{Matrix(),
                         Matrix::RotationY(kPi / 2),
                         Matrix::RotationY(kPi),
                         Matrix::RotationY(-kPi / 2),
                         Matrix::RotationX(kPi / 2),
                         Matrix::RotationX(-kPi / 2)};
    // A quarter of a quad on the cube, whose edge is 2 long.
    const float step = 0.5f / float(rock.grid);
    Mesh mesh;
    for (const Matrix& side : sides)
        mesh.Add(Mesh::Surface(rock.grid, rock.grid, [&](Vec2 uv) {
            const Vec3 toward = Normalize(side.TransformDirection({uv * 2.0f - 1.0f, 1.0f}));
            // Two directions at right angles to `toward`, for sampling the surface close by. The
            // fixed vector serves as long as it is not parallel to `toward`, which would make the
            // cross product zero.
            const Vec3 u = Normalize(Cross({0.3f, 0.5f, 0.8f}, toward)) * step, v = Cross(toward, u);
            const Vec3 position = SurfacePoint(rock, toward);
            // The normal comes from the surface formula and not from neighbouring quads. It
            // depends on `toward` alone, so vertices on the shared edge of two cube faces agree
            // and no seam shows.
            const Vec3 normal = Cross(SurfacePoint(rock, toward + u) - SurfacePoint(rock, toward - u),
                                      SurfacePoint(rock, toward + v) - SurfacePoint(rock, toward - v));
            const float heat = rock.heat * SmoothStep(-0.35f, 0.3f, Noise(toward * 1.4f, rock.seed + 1));
            return MeshVertex{.position = position,
                              .normal = Normalize(normal),
                              .uv = uv,
                              .uv2 = {heat, SmoothStep(0.3f, 1.0f, Length(position / rock.radii))}};
        }));
    return mesh;
}

// Red is the brightness of the stone, green its cracks, blue its patches of rust.
Vec4 Stone(const Vec2& uv)
{
    // The scale and the repeat use the same period, so that the picture tiles without a visible
    // join.
    const auto layer = [&](const Vec2& at, int period, int octaves, uint32_t seed) {
        return Fractal(Vec3(at * float(period), 0.41f), octaves, seed, 0.55f, {period, period, 0});
    };
    // The difference from a point slightly further along the diagonal acts as light falling from
    // one side.
    const float relief = layer(uv, 5, 5, 1) - layer(uv + 0.006f, 5, 5, 1);
    // Cracks run where the noise crosses zero. There the value is 1, and at 0.1 to either side it
    // has dropped to about 0.11.
    const float crack = std::exp(-22.0f * std::abs(layer(uv, 2, 4, 2)));
    return {(0.62f + 0.35f * layer(uv, 4, 5, 3) + 1.8f * relief) * (1.0f - 0.45f * crack), crack,
            0.5f + layer(uv, 3, 3, 4), 1.0f};
}

} // namespace

void AddRocks(Oven& oven)
{
    oven.Add("Textures/rock_stone.tga", [] { return Picture::Paint(256, 256, Stone).Tga(); });
    // The recipe holds `rock` by reference, which stays valid after the loop because the table is
    // static.
    for (const Rock& rock : kRocks)
        oven.AddBatch(rock.name, [&] {
            PutPlain(oven, rock.name, {rock.part, RockMesh(rock)},
                     {.textures = {"rock_stone.tga"},
                      .effect = rock.fades ? "rock_chip.fx" : "rock.fx",
                      .collidable = rock.solid,
                      .vertexEffect = rock.fades ? "movingtex 0,0" : ""});
        });
}

} // namespace bake::ships
