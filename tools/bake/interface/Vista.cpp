/*
 * Paints a sunrise over a planet in two passes. The first fills a sky with nebula and then adds
 * stars, each of which spreads over neighbouring pixels and so cannot be worked out pixel by
 * pixel. The second reads that sky, lays the lit planet over it, adds the air and the sun's glare,
 * and squeezes the sum into the range of a picture. All randomness comes from the vista's seed, so
 * equal vistas give equal pictures.
 */
#include "tools/bake/interface/Vista.h"

#include "tools/bake/interface/Shape.h"
#include "tools/bake/kit/Noise.h"

#include <glm/exponential.hpp>

namespace bake {

namespace {

constexpr Vec3 kAir = Rgb(0x2E9CFF);
constexpr int kPixelsPerStar = 420;

Vec3 Nebula(const Vec2& p, uint32_t seed)
{
    const Vec3 at(p / 520.0f, 0.37f);
    // Noise shifts the place at which the gas is sampled, which bends its clouds into swirls. The
    // same shift picks the hue, so colour follows the shapes.
    const Vec3 warp(Fractal(at * 1.3f, 3, seed), Fractal(at * 1.3f, 3, seed + 1), 0);
    const Vec3 warped = at + 0.35f * warp;
    const float gas = SmoothStep(-0.35f, 0.6f, Fractal(warped, 6, seed + 2, 0.58f));
    const float filaments = Ridged(warped * 1.7f, 5, seed + 3, 0.6f);
    const Vec3 hue = glm::mix(Rgb(0x3A2C8C), Rgb(0x0F7CA6), SmoothStep(-0.3f, 0.3f, warp.x));
    // Squaring the filaments and weighting them by the gas confines bright threads to dense
    // clouds; where there is no gas only the near-black base is left.
    return Rgb(0x02040B) + hue * gas * (0.2f + 1.3f * gas * filaments * filaments);
}

void ScatterStars(Picture& sky, uint32_t seed)
{
    constexpr int kReach = 4;
    Dice dice(seed);
    for (int count = sky.Width() * sky.Height() / kPixelsPerStar; count > 0; --count) {
        // The margin keeps a star's whole square of pixels inside the picture, since the loops
        // below do no clipping.
        const float x = dice.Between(kReach, float(sky.Width() - kReach - 1));
        const float y = dice.Between(kReach, float(sky.Height() - kReach - 1));
        // The ninth power makes bright stars rare: a draw of 0.5 gives a rank of 0.002, and one of
        // 0.9 gives 0.39. Rank raises both the brightness and the width of the spot.
        const float rank = std::pow(dice.Unit(), 9.0f);
        const Vec3 color = glm::mix(Rgb(0x9CC4FF), Rgb(0xFFEEDD), dice.Unit()) * (0.16f + 2.2f * rank);
        for (int row = int(y) - kReach; row <= int(y) + kReach; ++row)
            for (int column = int(x) - kReach; column <= int(x) + kReach; ++column) {
                const Vec2 offset = Vec2(column, row) - Vec2(x, y);
                sky.At(column, row) +=
                    Vec4(color * std::exp(-Dot(offset, offset) / (0.45f + 0.7f * rank)), 0);
            }
    }
}

// `normal` has z toward the viewer.
Vec3 Surface(const Vec3& normal, const Vec3& toSun, const Vista& vista)
{
    static const Ramp kTerrain{{{-0.30f, Rgb(0x06214E)},
                                {0.02f, Rgb(0x0C4A7C)},
                                {0.06f, Rgb(0x1F8496)},
                                {0.075f, Rgb(0x6E8256)},
                                {0.16f, Rgb(0x2C5A3A)},
                                {0.40f, Rgb(0x76704F)}}};
    // Each noise field has its own seed offset. Octaves step the seed by 101, so offsets that
    // differ by less than that never share an octave's lattice.
    const uint32_t seed = vista.seed + 10;
    const float altitude = Fractal(normal * 4.5f, 7, seed, 0.55f);
    const Vec3 swirl = normal * 7.0f + 0.6f * Noise(normal * 6.0f, seed + 1);
    const float cloud = SmoothStep(0.0f, 0.45f, Fractal(swirl, 6, seed + 2, 0.62f));
    const float sun = Dot(normal, toSun);
    const float day = SmoothStep(-0.12f, 0.5f, sun);

    // Towns keep to a band of low land just above the shore and gather in clusters. The last line
    // shows them only at night and where no cloud covers them.
    const float towns = SmoothStep(0.07f, 0.1f, altitude) * SmoothStep(0.26f, 0.1f, altitude) *
                        SmoothStep(-0.1f, 0.4f, Noise(normal * 38.0f, seed + 3)) *
                        SmoothStep(0.15f, 0.65f, Noise(normal * 330.0f, seed + 4));
    const Vec3 ground = glm::mix(kTerrain(altitude), Vec3(0.95f), cloud);
    const Vec3 light = Rgb(0x0E1830) + glm::mix(vista.sunColor, Vec3(1.0f), day) * day * 1.3f;
    // The haze grows steeply toward the rim, where the normal turns away from the viewer, and is
    // nil at the middle of the disc.
    const Vec3 haze = kAir * std::pow(1 - normal.z, 5.0f) * (0.25f + 1.5f * day);
    return ground * light + haze + Rgb(0xFFC070) * towns * (1 - cloud) * SmoothStep(0.25f, 0.0f, day);
}

// The glare of the sun at `offset` from it: a core, a wide halo, fine rays and a level streak.
Vec3 Glare(const Vec2& offset, const Vista& vista)
{
    const float distance = Length(offset);
    // The noise depends on the direction alone, so a bright spot in it becomes a ray.
    const float rays = 1 + 0.35f * Fractal(Vec3(Normalize(offset) * 5.0f, 0.5f), 2, vista.seed + 20);
    const float streak = std::exp(-std::abs(offset.y) / 2.4f - std::abs(offset.x) / 210);
    return Vec3(7.0f) * std::exp(-distance / 11) + vista.sunColor * rays * 0.95f * std::exp(-distance / 70) +
           kAir * 0.2f * std::exp(-distance / 260) + glm::mix(kAir, Vec3(1.0f), 0.3f) * streak * 1.3f;
}

} // namespace

Picture Vista::Paint(int width, int height) const
{
    const Vec2 size(width, height), up = Bearing(sunBearing);
    const Vec2 sun = planetCentre + up * (planetRadius + 4);
    // A negative z puts the sun behind the planet. At daylight 1 it is nearly level with the edge
    // and light reaches far onto the disc; at 0 it is far behind and only a rim is lit. The middle
    // stays dark in both cases.
    const Vec3 toSun = Normalize(Vec3(up, glm::mix(-2.6f, -0.25f, daylight)));

    Picture sky = Picture::Paint(width, height, [&](Vec2 uv) {
        // The planet will cover these pixels, so the costly nebula is skipped. The limit lies one
        // pixel inside the edge, because the blend below still shows some sky there.
        const bool hidden = Length(uv * size - planetCentre) < planetRadius - 1;
        return Vec4(hidden ? Vec3(0.0f) : Nebula(uv * size, seed), 1.0f);
    });
    ScatterStars(sky, seed);

    return Picture::Paint(width, height, [&](Vec2 uv) {
        const Vec2 p = uv * size, across = (p - planetCentre) / planetRadius;
        // Height above the planet's edge in pixels, negative on the disc. The planet's cover goes
        // from full at -0.5 to none at 0.5, which smooths the edge.
        const float above = (Length(across) - 1) * planetRadius;
        Vec3 color = sky.At(int(p.x), int(p.y));
        if (above < 0.5f) {
            const Vec3 normal(across, std::sqrt(Saturate(1 - Dot(across, across))));
            color = glm::mix(color, Surface(normal, toSun, *this), Saturate(0.5f - above));
        }
        const float nearSun = std::exp(-Length(p - sun) / (planetRadius * 0.4f));
        const float air = std::exp(-std::abs(above) / (above > 0 ? 11.0f : 5.0f));
        const float edge = std::exp(-std::abs(above) / 2.2f);
        color +=
            kAir * air * (0.25f + 1.5f * nearSun) + sunColor * edge * 2.2f * nearSun + Glare(p - sun, *this);

        // Bright light rolls off as on film, and a little grain keeps the dark gradients from banding.
        const float grain = float(Hash(uint32_t(p.y) * width + uint32_t(p.x)) & 0xFF) / 255.0f - 0.5f;
        // The curve approaches 1 without passing it: a colour of 1 becomes 0.71 and one of 2
        // becomes 0.92. The grain is at most half a step of an 8-bit channel either way.
        return Vec4(1.0f - glm::exp(-1.25f * color) + grain / 255.0f, 1.0f);
    });
}

} // namespace bake
