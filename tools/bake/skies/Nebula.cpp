#include "tools/bake/skies/Nebula.h"

#include "tools/bake/kit/Description.h"
#include "tools/bake/kit/Noise.h"
#include "tools/bake/skies/Stars.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace bake {

namespace {

constexpr float kRadius = 190.0f; // the game draws it six times as large, just inside the far plane
constexpr int kFacePixels = 768;
constexpr int kCoarsePixels = 128;
constexpr int kFaceQuads = 12;
// The fields run this much past a face's edge, so that shadows can cross it.
constexpr float kOverscan = 1.05f;
constexpr float kShadowLength = 0.012f; // radians
constexpr int kLesserClouds = 7;

// A sixth of the sky. Places on it run from -1 to 1 in equal angles.
struct Face {
    Vec3 Direction(const Vec2& place) const
    {
        return Normalize(ahead + right * std::tan(place.x * kPi / 4) + down * std::tan(place.y * kPi / 4));
    }

    Vec3 ahead, right, down;
};

constexpr std::array<Face, 6> kFaces{{{{1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
                                      {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
                                      {{0, 1, 0}, {-1, 0, 0}, {0, 0, -1}},
                                      {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
                                      {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
                                      {{0, 0, -1}, {0, 1, 0}, {-1, 0, 0}}}};

// Light adds up as the square of what the screen shows, near enough.
Vec3 Light(uint32_t color)
{
    return Rgb(color) * Rgb(color);
}

// Paints a nebula in three steps: the broad layout at a low resolution, the fine fields of gas and dust that
// it bends, and the light of both.
class Painter {
public:
    Painter(const Nebula& nebula, uint32_t seed)
        : nebula(nebula), seed(seed), heart(Normalize(nebula.heart)),
          bandPole(Normalize(Cross(heart, nebula.bandThrough)))
    {
        // Each lesser cloud takes the emptiest of a few places, so that no direction is left bare.
        Dice dice(seed);
        clouds.push_back(heart);
        for (int i = 0; i < kLesserClouds; ++i) {
            std::array<Vec3, 6> places;
            std::ranges::generate(places, [&] { return dice.Direction(); });
            clouds.push_back(std::ranges::min(places, {}, [&](const Vec3& place) { return Glow(place); }));
        }
    }

    Picture Paint(const Face& face) const
    {
        const auto field = [&](int pixels, auto valueAt) {
            return Picture::Paint(pixels, pixels, [&](Vec2 uv) {
                return valueAt(face.Direction((uv * 2.0f - 1.0f) * kOverscan), uv);
            });
        };
        const Picture bent = field(2 * kCoarsePixels, [&](const Vec3& to, Vec2) { return Bend(to); });
        const Picture layout = field(kCoarsePixels, [&](const Vec3& to, Vec2) { return Layout(to); });
        const Picture shadowStep =
            field(kCoarsePixels, [&](const Vec3& to, Vec2) { return ShadowStep(face, to); });
        const Picture matter =
            Picture::Paint(kFacePixels, kFacePixels, [&](Vec2 uv) { return Matter(bent.Sample(uv)); });

        // The outermost pixels lie on the very edge, where they equal those of the next face.
        Dice dice(seed + uint32_t(&face - kFaces.data()));
        return Picture::Paint(kFacePixels, kFacePixels, [&](Vec2 pixel) {
            const Vec2 uv = (pixel - 0.5f) * (kFacePixels / (kFacePixels - 1.0f) / kOverscan) + 0.5f;
            const Vec4 towardLight = matter.Sample(uv + Vec2(shadowStep.Sample(uv)));
            return Vec4(Shade(layout.Sample(uv), matter.Sample(uv), towardLight, dice), 1.0f);
        });
    }

    float StarLikelihood(const Vec3& direction) const
    {
        const Vec4 layout = Layout(direction);
        return (0.35f + 0.65f * layout.z) * (1.0f - 0.85f * Dust(layout, Matter(Bend(direction))));
    }

private:
    Vec3 Drift(const Vec3& p, int octaves, uint32_t salt) const
    {
        return {Fractal(p, octaves, seed + salt), Fractal(p, octaves, seed + salt + 1),
                Fractal(p, octaves, seed + salt + 2)};
    }

    float Glow(const Vec3& direction) const
    {
        float glow = 0.5f * std::exp(22.0f * (Dot(direction, heart) - 1.0f));
        for (const Vec3& cloud : clouds)
            glow += 0.62f * std::exp(8.0f * (Dot(direction, cloud) - 1.0f));
        return glow;
    }

    // The point of the noise that a direction shows, and the broad lie of the dust.
    Vec4 Bend(const Vec3& direction) const
    {
        const Vec3 p = direction * 2.4f * nebula.grain;
        return {p + Drift(p * 0.9f, 4, 10) * 0.55f * nebula.swirl, Fractal(p * 0.9f, 2, seed + 20)};
    }

    // The gas's glow, the share of the fringe colour in it, the galactic band, and the lane along its middle.
    Vec4 Layout(const Vec3& direction) const
    {
        const Vec3 drift = Drift(direction * 2.0f, 3, 30);
        const Vec3 astray = Normalize(direction + drift * 0.45f);
        const float latitude = Dot(direction, bandPole) + 0.1f * drift.x - 0.15f;
        const float hue = 0.62f + 1.5f * Fractal(direction * 1.5f, 3, seed + 40) -
                          0.75f * std::exp(7.0f * (Dot(astray, heart) - 1.0f));
        return {Glow(astray), hue, std::exp(-latitude * latitude / 0.035f),
                std::exp(-latitude * latitude / 0.005f)};
    }

    // A step across the fields toward the clouds that shine on this direction.
    Vec4 ShadowStep(const Face& face, const Vec3& direction) const
    {
        Vec3 pull(0.0f);
        for (const Vec3& cloud : clouds)
            pull += (cloud - direction * Dot(direction, cloud)) * std::exp(5.0f * Dot(direction, cloud));
        const Vec3 there = direction + pull / (Length(pull) + 8.0f) * kShadowLength;
        const auto place = [&](const Vec3& to) {
            return Vec2(std::atan2(Dot(to, face.right), Dot(to, face.ahead)),
                        std::atan2(Dot(to, face.down), Dot(to, face.ahead)));
        };
        return {(place(there) - place(direction)) * (2.0f / kPi / kOverscan), 0.0f, 0.0f};
    }

    // Gas, filaments and dust.
    Vec4 Matter(const Vec4& bent) const
    {
        const Vec3 p(bent);
        const float gas = Fractal(p * 1.5f, 6, seed + 50, 0.6f);
        const float dust = Fractal(p * 2.3f + gas * 0.35f, 6, seed + 60, 0.58f);
        const float crests = Ridged(p * 1.3f + Vec3(gas, dust, -gas) * 0.3f, 3, seed + 70, 0.6f);
        return {gas, crests, dust * 0.8f + bent.w * 0.55f, 0.0f};
    }

    float DustDepth(const Vec4& layout, const Vec4& matter) const
    {
        return matter.z + 0.17f * layout.w + nebula.dust - 0.08f;
    }

    float Dust(const Vec4& layout, const Vec4& matter) const
    {
        return SmoothStep(-0.05f, 0.17f, DustDepth(layout, matter));
    }

    Vec3 Shade(const Vec4& layout, const Vec4& matter, const Vec4& towardLight, Dice& dice) const
    {
        const float glow = layout.x, band = layout.z;
        const float density = glm::max(glow * (1.0f + 1.7f * matter.x) + 0.45f * matter.x + 0.08f, 0.0f);
        const float crest = SmoothStep(0.55f, 1.0f, matter.y);
        const float filament = crest * crest * crest * nebula.veins;
        const float fringeShare = SmoothStep(0.0f, 1.0f, layout.y - 0.9f * matter.x);
        const Vec3 hue = glm::mix(Light(nebula.gas), Light(nebula.fringe), fringeShare);
        const Vec3 core = Light(nebula.core);

        const float billow = glm::clamp(1.0f + 2.2f * (matter.x - towardLight.x), 0.5f, 1.6f);
        const float squared = density * density;
        Vec3 light = hue * (0.2f * squared * billow + 0.3f * filament * density * (0.2f + glow));
        light += core * squared * squared * (0.035f + 0.06f * filament);

        // The band is stars too small to tell apart, and a few that just can be.
        const float speck = dice.Chance(0.004f + 0.035f * band) ? std::pow(dice.Unit(), 4.0f) : 0.0f;
        light += glm::mix(core, Vec3(0.8f), 0.5f) * (0.03f * band * (1.0f + 1.5f * matter.x) + 0.13f * speck);

        // Dust hides all that, and shines faintly itself where its edges face the light.
        const float dust = Dust(layout, matter);
        const float facing = Saturate(0.12f + 7.0f * (matter.z - towardLight.z));
        const float skin = dust * (1.0f - 0.85f * SmoothStep(0.02f, 0.3f, DustDepth(layout, matter)));
        light *= glm::mix(Vec3(1.0f), Vec3(0.07f, 0.05f, 0.05f), dust * (2.0f - dust));
        light += glm::mix(hue, core, 0.45f) * facing * skin * (0.012f + 0.26f * glow * glow);
        light += Light(nebula.deep) * (1.0f - 0.6f * dust);

        // Nothing may grow as bright as a shot. The grain keeps the dark slopes from banding.
        constexpr float kBrightest = 0.62f;
        return glm::sqrt(light / (1.0f + light / kBrightest)) + dice.Between(-0.004f, 0.004f);
    }

    Nebula nebula;
    uint32_t seed;
    Vec3 heart, bandPole;
    std::vector<Vec3> clouds;
};

Mesh FaceMesh(const Face& face)
{
    return Mesh::Surface(kFaceQuads, kFaceQuads, [&](Vec2 at) {
        const Vec3 direction = face.Direction(at * 2.0f - 1.0f);
        return MeshVertex{.position = direction * kRadius,
                          .normal = -direction,
                          .uv = (at * (kFacePixels - 1.0f) + 0.5f) / float(kFacePixels)};
    });
}

} // namespace

void AddNebula(Oven& oven, int number, const Nebula& nebula)
{
    const std::string name = fmt::format("sky_{}", number);
    oven.AddBatch(name + ".adf", [&oven, name, nebula, seed = Hash(number)] {
        const Painter painter(nebula, seed);
        Description description(name + ".a3d");
        std::vector<MeshNode> parts;
        for (const Face& face : kFaces) {
            const std::string part = fmt::format("face{}", parts.size());
            const std::string texture = fmt::format("{}_{}.jpg", name, part);
            oven.Put("Textures/" + texture, painter.Paint(face).Jpeg(94));
            description.Part(part, {.textures = {texture}, .effect = "sky_nebula.fx", .layer = Layer::Far});
            parts.push_back({part, FaceMesh(face)});
        }

        // Every part must name a texture, though the stars read none. As an opaque part they come before
        // the rings and haloes that veil them.
        description.Part("stars",
                         {.textures = {name + "_face0.jpg"}, .effect = "sky_stars.fx", .layer = Layer::Far});
        parts.push_back(
            {"stars", Stars(kRadius, seed, [&](const Vec3& to) { return painter.StarLikelihood(to); })});
        oven.Put("Objects/" + name + ".a3d", MeshFile(parts));
        oven.Put("Objects/" + name + ".adf", description.Text());
    });
}

} // namespace bake
