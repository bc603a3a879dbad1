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
constexpr int kMediumPixels = 320;
constexpr int kCoarsePixels = 128;
constexpr int kFaceQuads = 6;
// The fields run this many pixels past a face's edge, so that shadows can cross it.
constexpr int kMargin = 20;
constexpr int kFieldPixels = kFacePixels + 2 * kMargin;
// A face's outermost pixels lie on its very edge, where they equal those of the next face.
constexpr float kOverscan = kFieldPixels / (kFacePixels - 1.0f);
constexpr float kShadowLength = 0.016f; // radians
constexpr float kFraying = 0.02f;       // radians
constexpr int kLesserClouds = 9;

// A sixth of the sky. Places on it run from -1 to 1 in equal angles.
struct Face {
    Vec3 Direction(const Vec2& place) const
    {
        return Normalize(ahead + right * std::tan(place.x * kPi / 4) + down * std::tan(place.y * kPi / 4));
    }

    // A picture of the face and its margin, whose pixels are `valueAt(direction, uv)`.
    template <typename Function>
    Picture Field(int pixels, Function valueAt) const
    {
        return Picture::Paint(
            pixels, pixels, [&](Vec2 uv) { return valueAt(Direction((uv * 2.0f - 1.0f) * kOverscan), uv); });
    }

    // How far a small step on the sky moves across such a picture.
    Vec2 FieldStep(const Vec3& from, const Vec3& step) const
    {
        const auto along = [&](const Vec3& axis) {
            const Vec2 at(Dot(from, ahead), Dot(from, axis));
            return (at.x * Dot(step, axis) - at.y * Dot(step, ahead)) / Dot(at, at);
        };
        return Vec2(along(right), along(down)) * (2.0f / kPi / kOverscan);
    }

    Vec3 ahead, right, down;
};

constexpr std::array<Face, 6> kFaces{{{{1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
                                      {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
                                      {{0, 1, 0}, {-1, 0, 0}, {0, 0, -1}},
                                      {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
                                      {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
                                      {{0, 0, -1}, {0, 1, 0}, {-1, 0, 0}}}};

Vec3 Drift(const Vec3& p, int octaves, uint32_t seed, float gain = 0.5f)
{
    return {Fractal(p, octaves, seed, gain), Fractal(p, octaves, seed + 1, gain),
            Fractal(p, octaves, seed + 2, gain)};
}

// The finest detail: a step that frays whatever is looked up through it, then the grain of gas and of dust.
// It is the dearest field and no one can recognise it, so all skies share it.
const Picture& Turbulence(size_t faceIndex)
{
    static const std::vector<Picture> pictures = [] {
        std::vector<Picture> made;
        made.reserve(kFaces.size());
        for (const Face& face : kFaces)
            made.push_back(face.Field(kFieldPixels, [&](const Vec3& to, Vec2) {
                const Vec3 eddy = Drift(to * 22.0f, 4, 1, 0.62f);
                const Vec3 p = to * 34.0f + eddy * 0.9f;
                return Vec4(face.FieldStep(to, eddy * kFraying), Ridged(p, 3, 4, 0.65f) - 0.6f,
                            Fractal(p, 4, 5, 0.68f));
            }));
        return made;
    }();
    return pictures[faceIndex];
}

// Light adds up as the square of what the screen shows, near enough.
Vec3 Light(uint32_t color)
{
    return Rgb(color) * Rgb(color);
}

// Paints a nebula from fields, each at no higher a resolution than it needs: the broad layout, the forms of
// gas and dust, their fine detail, and last the light of them all.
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

    Picture Paint(size_t faceIndex) const
    {
        const Face& face = kFaces[faceIndex];
        const Picture& turbulence = Turbulence(faceIndex);
        const Picture bent = face.Field(kCoarsePixels, [&](const Vec3& to, Vec2) { return Bend(to); });
        const Picture layout = face.Field(kCoarsePixels, [&](const Vec3& to, Vec2) { return Layout(to); });
        const Picture shadowStep = face.Field(kCoarsePixels, [&](const Vec3& to, Vec2) {
            return Vec4(face.FieldStep(to, TowardLight(to) * kShadowLength), 0.0f, 0.0f);
        });
        const Picture forms =
            Picture::Paint(kMediumPixels, kMediumPixels, [&](Vec2 uv) { return Forms(bent.Sample(uv)); });

        Dice dice(seed + uint32_t(faceIndex));
        Picture picture(kFacePixels, kFacePixels);
        for (int y = 0; y < kFacePixels; ++y)
            for (int x = 0; x < kFacePixels; ++x) {
                const Vec4& fine = turbulence.At(x + kMargin, y + kMargin);
                const Vec2 uv = (Vec2(x, y) + (kMargin + 0.5f)) / float(kFieldPixels) + Vec2(fine);
                const Vec4 here = forms.Sample(uv);
                const Vec4 rise = here - forms.Sample(uv + Vec2(shadowStep.Sample(uv)));
                picture.At(x, y) = Vec4(Shade(layout.Sample(uv), Matter(here, fine), rise, dice), 1.0f);
            }
        return picture;
    }

    float StarLikelihood(const Vec3& direction) const
    {
        const Vec4 layout = Layout(direction);
        return (0.35f + 0.65f * layout.z) * (1.0f - 0.85f * Dust(layout, Forms(Bend(direction))));
    }

private:
    float Glow(const Vec3& direction) const
    {
        float glow = 0.45f * std::exp(36.0f * (Dot(direction, heart) - 1.0f));
        for (const Vec3& cloud : clouds)
            glow += 0.76f * std::exp(10.0f * nebula.clear * (Dot(direction, cloud) - 1.0f));
        return glow;
    }

    // The point of the noise that a direction shows, and the broad lie of the dust.
    Vec4 Bend(const Vec3& direction) const
    {
        const Vec3 p = direction * 2.4f * nebula.grain;
        return {p + Drift(p * 0.9f, 3, seed + 10) * 0.42f * nebula.swirl, Fractal(p * 0.9f, 2, seed + 20)};
    }

    // The gas's glow, the share of the fringe colour in it, the galactic band, and the lane along its middle.
    Vec4 Layout(const Vec3& direction) const
    {
        const Vec3 drift = Drift(direction * 2.0f, 3, seed + 30);
        const Vec3 astray = Normalize(direction + drift * 0.45f);
        const float latitude = Dot(direction, bandPole) + 0.07f * drift.x - 0.2f;
        const float hue = 0.7f + 1.7f * Fractal(direction * 1.9f, 3, seed + 40) -
                          0.8f * std::exp(16.0f * (Dot(astray, heart) - 1.0f));
        return {Glow(astray), hue, std::exp(-latitude * latitude / 0.018f),
                std::exp(-latitude * latitude / 0.0016f)};
    }

    // Along the sky toward the clouds that shine on this direction; shorter than 1 where they are balanced.
    Vec3 TowardLight(const Vec3& direction) const
    {
        Vec3 pull(0.0f);
        for (const Vec3& cloud : clouds)
            pull += (cloud - direction * Dot(direction, cloud)) * std::exp(5.0f * Dot(direction, cloud));
        return pull / (Length(pull) + 8.0f);
    }

    // Gas, dust in z, and in y and w two fields along whose zeros the filaments run.
    Vec4 Forms(const Vec4& bent) const
    {
        const Vec3 p(bent);
        const float gas = Fractal(p * 1.5f, 5, seed + 50, 0.6f);
        const float dust = Fractal(p * 2.1f + gas * 0.3f, 5, seed + 60, 0.6f);
        const Vec3 frayed = p + Vec3(gas, dust, -gas) * 0.25f;
        return {gas, Noise(frayed * 1.4f, seed + 70), 0.8f * dust + 0.6f * bent.w,
                Noise(frayed * 3.7f, seed + 71)};
    }

    // Gas, filaments, dust, and the grain on the dust.
    static Vec4 Matter(const Vec4& forms, const Vec4& fine)
    {
        const auto crest = [&](float field, float width) { return width / (width + std::abs(field)); };
        const float wide = crest(forms.y, 0.09f);
        return {forms.x + 0.085f * fine.z,
                wide * (wide + 2.0f * crest(forms.w, 0.06f)) * (0.5f + 0.6f * fine.w),
                forms.z + 0.07f * fine.w, fine.z};
    }

    float DustDepth(const Vec4& layout, const Vec4& matter) const
    {
        return matter.z + 0.24f * layout.w - 0.1f * layout.z + nebula.dust - 0.08f;
    }

    float Dust(const Vec4& layout, const Vec4& matter) const
    {
        // A thin veil, and within it a bank with a clear edge.
        const float depth = DustDepth(layout, matter);
        return 0.35f * SmoothStep(-0.12f, 0.06f, depth) + 0.65f * SmoothStep(0.01f, 0.11f, depth);
    }

    // `rise` is how much thicker gas and dust are here than a step nearer the light.
    Vec3 Shade(const Vec4& layout, const Vec4& matter, const Vec4& rise, Dice& dice) const
    {
        const float glow = layout.x, band = layout.z;
        const float density =
            glm::max(glow * (1.0f + 1.7f * matter.x) + (0.4f * matter.x + 0.07f) / nebula.clear, 0.0f);
        const float filament = matter.y * nebula.veins;
        const float fringeShare = SmoothStep(-0.15f, 1.0f, layout.y - 1.1f * matter.x - 0.25f * filament);
        const Vec3 tint = glm::mix(Rgb(nebula.gas), Rgb(nebula.fringe), fringeShare);
        const Vec3 hue = tint * tint, core = Light(nebula.core);

        const float billow = glm::clamp(1.0f + 1.9f * rise.x, 0.5f, 1.6f);
        const float squared = density * density;
        Vec3 light = hue * squared * (0.2f * billow + 0.42f * filament);
        light +=
            glm::mix(hue, core, 0.75f) * squared * squared * density * (0.07f * billow + 0.1f * filament);

        // The band is stars too small to tell apart, and a few that just can be.
        const float luck = dice.Unit(),
                    starlight = band * Saturate(0.6f + 1.3f * matter.x + 0.12f * matter.w);
        const float speck = dice.Chance(0.006f + 0.16f * starlight) ? luck * luck * luck * luck : 0.0f;
        light += glm::mix(hue, core, 0.1f + 0.55f * starlight) * 0.13f * nebula.clear * band * starlight +
                 0.13f * speck;

        // Dust hides all that, and shines faintly itself where its edges face the light.
        const float dust = Dust(layout, matter);
        const float facing = SmoothStep(-0.09f, 0.2f, rise.z) * (1.0f + 1.5f * matter.w);
        const float skin = dust * SmoothStep(0.27f, 0.0f, DustDepth(layout, matter));
        light *= glm::mix(Vec3(1.0f), Vec3(0.06f, 0.045f, 0.05f), dust * (2.0f - dust));
        light += glm::mix(hue, core, 0.16f * glow) * facing * skin * (0.01f + 0.42f * glow * glow);
        light += Light(nebula.deep) * (1.3f - 0.6f * dust);

        // Nothing may grow as bright as a shot. The grain keeps the dark slopes from banding.
        constexpr float kExposure = 1.25f, kBrightest = 0.56f;
        light *= kExposure;
        const Vec3 excess = glm::mix(light, Vec3(glm::max(light.r, glm::max(light.g, light.b))), 0.6f);
        return glm::sqrt(light / (1.0f + excess / kBrightest)) + dice.Between(-0.004f, 0.004f);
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
            oven.Put("Textures/" + texture, painter.Paint(parts.size()).Jpeg(94));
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
