/*
 * Bakes the sky's suns, galaxy and clouds from formulas and fixed seeds. AddSun and AddGalaxy hand
 * a painter to AddDisc, which stores its picture together with a disc mesh and a description that
 * ties the two. AddClouds stores a picture of puffs, divided into a square grid, and text files
 * whose puffs each name a cell of that grid, so PuffsPicture and CloudFile have to share
 * kPuffCells.
 */
#include "tools/bake/skies/Scenery.h"

#include "tools/bake/kit/Description.h"
#include "tools/bake/kit/Mesh.h"
#include "tools/bake/kit/Noise.h"
#include "tools/bake/kit/Picture.h"

#include <fmt/core.h>

namespace bake {

namespace {

constexpr int kPuffCells = 4; // each way
// At least 2, since CloudFile divides by one less to space the bulges.
constexpr int kBulges = 4;

Picture SunPicture(const Vec3& color)
{
    return Picture::Paint(512, 512, [&](Vec2 uv) {
        const Vec2 p = uv * 2.0f - 1.0f;
        const float r = Length(p);
        // The noise is looked up mainly by direction and changes slowly with distance, which draws
        // it out into rays instead of blots.
        const float rays = 1.0f + 0.55f * Fractal(Vec3(Normalize(p) * 4.0f, r), 4, 7, 0.7f);
        const float corona = 2.6f * std::exp(-r * 11.0f) + 0.5f * rays * std::exp(-r * 3.2f);
        // Squaring the colour deepens the tint of the glow. The disc adds 6 to all three channels
        // alike and burns out to near white, as 1 - exp(-6) is 0.998.
        const Vec3 light = color * color * corona * 1.6f + 6.0f * SmoothStep(0.11f, 0.03f, r);
        // The last factor reaches 0 at a radius of 0.98, just inside the rim of the mesh, so the
        // disc shows no edge.
        return Vec4((1.0f - glm::exp(-light)) * SmoothStep(0.98f, 0.35f, r), 1.0f);
    });
}

// A two-armed spiral, seen aslant.
Picture GalaxyPicture()
{
    // The texels draw from this one sequence in turn, so the knots depend on the order in which
    // Paint visits them.
    Dice dice(3);
    return Picture::Paint(512, 512, [&](Vec2 uv) {
        // Stretching y squashes the spiral: the disc ends where p has length 1, which is only 1 /
        // 2.3 = 0.43 of the way up the picture.
        const Vec2 seen = uv * 2.0f - 1.0f, p = seen * Vec2(1.0f, 2.3f);
        const float r = Length(p);
        const float clumps = Fractal(Vec3(p * 7.0f, 0.5f), 5, 21, 0.7f);
        // Doubling the angle makes two arms and hides the seam of atan2, where the phase jumps by
        // two full turns. The logarithm winds the arms, and 0.06 keeps it finite in the middle.
        const float phase = 2.0f * std::atan2(p.y, p.x) + 5.5f * std::log(r + 0.06f) + 2.2f * clumps;
        const float arm = std::pow(0.5f + 0.5f * std::cos(phase), 2.0f);
        // Offset by 1.3 radians from the arms, so the dust darkens one flank of each. It spares
        // the core.
        const float lane = SmoothStep(0.55f, 1.0f, std::cos(phase + 1.3f)) * SmoothStep(0.05f, 0.2f, r);
        const float disc = std::exp(-r * 2.6f) * SmoothStep(1.0f, 0.55f, r);
        const float knot = dice.Chance(0.07f * arm) ? dice.Unit() : 0.0f;

        Vec3 light = Rgb(0x80A8FF) * disc * (0.35f + arm * (1.0f + 1.6f * clumps));
        light += Rgb(0xFFB8E0) * knot * 1.5f * disc;
        light += Rgb(0xFFD098) * 2.2f * std::exp(-Length(seen * Vec2(1.0f, 1.7f)) * 11.0f);
        return Vec4(1.0f - glm::exp(-light * (1.0f - 0.6f * lane)), 1.0f);
    });
}

// "STEM.adf": a picture of light on a flat disc of radius 1.
void AddDisc(Oven& oven, const std::string& stem, std::function<Picture()> paint)
{
    // The batch holds the oven by reference but owns its copies of the stem and the painter.
    oven.AddBatch(stem, [&oven, stem, paint = std::move(paint)] {
        Mesh disc = Mesh::Ring(0.0f, 1.0f, 16);
        for (MeshVertex& vertex : disc.vertices)
            vertex.uv = Vec2(vertex.position) * 0.5f + 0.5f;
        // The texture named here and the part name "disc" below have to match what is put in the
        // oven beside them.
        const Material material{
            .textures = {stem + ".png"}, .effect = "sky_glow.fx", .translucent = true, .layer = Layer::Far};
        oven.Put("Textures/" + stem + ".png", paint().Png());
        oven.Put("Objects/" + stem + ".a3d", MeshFile({{"disc", disc}}));
        oven.Put("Objects/" + stem + ".adf", Description(stem + ".a3d").Part("disc", material).Text());
    });
}

// Faint, because the puffs of a cloud add up.
Picture PuffsPicture()
{
    return Picture::Paint(512, 512, [](Vec2 uv) {
        const Vec2 cell = glm::floor(uv * float(kPuffCells));
        const Vec2 p = (uv * float(kPuffCells) - cell) * 2.0f - 1.0f;
        // The cell number picks a distant slice of the noise, so no two puffs look alike: cell (1,
        // 2) is number 9 and looks at depth 29.7.
        const float wisps = Fractal(Vec3(p * 1.7f, 3.3f * (cell.x + kPuffCells * cell.y)), 5, 11, 0.6f);
        const float threads =
            Ridged(Vec3(p * 1.2f + 0.5f * wisps, 1.7f * cell.x + 7.1f * cell.y), 4, 12, 0.6f);
        // Fades to 0 before the border of the cell, which keeps a puff from bleeding into its
        // neighbours.
        const float body = SmoothStep(0.95f, 0.1f, Length(p));
        return Vec4(Vec3(0.3f * body * threads * threads * Saturate(0.15f + 0.4f * body + 1.7f * wisps)),
                    1.0f);
    });
}

// Puffs around a few bulges strung along y, within about `reach` of the middle.
Bytes CloudFile(uint32_t seed, int puffs, const Vec3& reach)
{
    Dice dice(seed);
    std::vector<Vec3> bulges;
    Bytes text = fmt::format("bulges {}\n", kBulges);
    for (int i = 0; i < kBulges; ++i) {
        // Runs from -1 to 1: the four bulges start at -1, -0.33, 0.33 and 1 before they are scaled
        // and jittered.
        const Vec3 along(0.0f, 2.0f * float(i) / (kBulges - 1) - 1.0f, 0.0f);
        const Vec3& at = bulges.emplace_back((along * 0.7f + dice.Direction() * 0.3f) * reach);
        text += fmt::format("bulge {:.2f} {:.2f} {:.2f}\n", at.x, at.y, at.z);
    }

    text += fmt::format("puffs {}\n", puffs);
    for (int i = 0; i < puffs; ++i) {
        const Vec3 at = bulges[i % kBulges] + dice.Direction() * reach * 0.35f;
        // Drawn in separate declarators because the order in which function arguments are
        // evaluated is not fixed, and the file must not depend on it.
        const float roll = dice.Between(0.0f, 2.0f * kPi), size = dice.Between(0.45f, 0.75f);
        // Puffs take the cells row by row and start over after 16. Puff 6 gets cell 2 1 and
        // belongs to bulge 2.
        text += fmt::format(
            "position {:.2f} {:.2f} {:.2f}\ncell {} {}\nroll {:.2f}\nbulge {}\nsize {:.2f} {:.2f}\n", at.x,
            at.y, at.z, i % kPuffCells, i / kPuffCells % kPuffCells, roll, i % kBulges, size, size * 0.8f);
    }
    return text + "fade-in 20\nfade-out 20\nbrightness 255\n"
                  "top 255\nupper 255\nmiddle 240\nlower 220\nbottom 200\n";
}

} // namespace

void AddSun(Oven& oven, const std::string& name, uint32_t color)
{
    AddDisc(oven, "sun_" + name, [color] { return SunPicture(Rgb(color)); });
}

void AddGalaxy(Oven& oven)
{
    AddDisc(oven, "sky_galaxy", GalaxyPicture);
}

void AddClouds(Oven& oven)
{
    oven.Add("Textures/cloud.tga", [] { return PuffsPicture().Tga(); });
    oven.Add("Clouds/bank.txt", [] { return CloudFile(1, 10, {0.5f, 0.9f, 0.5f}); });
    oven.Add("Clouds/streamer.txt", [] { return CloudFile(2, 12, {0.4f, 1.6f, 0.3f}); });
}

} // namespace bake
