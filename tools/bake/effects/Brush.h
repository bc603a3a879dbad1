#pragma once

#include "tools/bake/kit/Noise.h"
#include "tools/bake/kit/Picture.h"

#include <glm/exponential.hpp>

namespace bake::effects {

// 1 at no distance, about a third at `width`.
inline float Bell(float distance, float width)
{
    return std::exp(-distance * distance / (width * width));
}

// Light as film records it: the hue while it is faint, white from an energy of about 20.
inline Vec3 Shine(const Vec3& hue, float energy)
{
    return 1.0f - glm::exp(-glm::max(energy, 0.0f) * (hue + 0.008f * energy));
}

// Takes a picture to black a little before its border, at `reach` 1, so that neither the quad nor the
// neighbouring cell of a sheet ever shows.
inline float Vignette(float reach)
{
    return SmoothStep(0.96f, 0.7f, std::abs(reach));
}

// Noise of a direction alone, for rays: the higher `count`, the more of them. `phase` makes them shift.
inline float Rays(const Vec2& p, float count, float phase, uint32_t seed)
{
    return Saturate(0.5f + 0.9f * Fractal(Vec3(Normalize(p) * count, phase), 2, seed, 0.7f));
}

// A square picture of round light; `energyAt` takes a point in -1..1 and its distance from the centre.
template <typename Energy>
Picture PaintRound(int size, const Vec3& hue, Energy energyAt)
{
    return Picture::Paint(size, size, [&](Vec2 uv) {
        const Vec2 p = uv * 2.0f - 1.0f;
        const float r = Length(p), vignette = Vignette(r);
        return Vec4(vignette > 0.0f ? Shine(hue, energyAt(p, r) * vignette) : Vec3(0.0f), 1.0f);
    });
}

// A picture of long light; `energyAt` takes the place across it in -1..1 and down it in 0..1.
template <typename Energy>
Picture PaintLong(int width, int height, const Vec3& hue, Energy energyAt)
{
    return Picture::Paint(width, height, [&](Vec2 uv) {
        const float across = uv.x * 2.0f - 1.0f;
        return Vec4(Shine(hue, energyAt(across, uv.y) * Vignette(across)), 1.0f);
    });
}

} // namespace bake::effects
