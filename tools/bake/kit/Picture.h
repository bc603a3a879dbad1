#pragma once

#include "Korvel/core/KMath.h"
#include "tools/bake/kit/Bytes.h"

#include <vector>

namespace bake {

// 0xRRGGBB as three channels of 0..1.
constexpr Vec3 Rgb(uint32_t hex)
{
    return {float(hex >> 16 & 0xFF) / 255.0f, float(hex >> 8 & 0xFF) / 255.0f, float(hex & 0xFF) / 255.0f};
}

constexpr float Saturate(float value)
{
    return value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value;
}

// Eases from 0 at `from` to 1 at `to`; either may be the larger.
constexpr float SmoothStep(float from, float to, float value)
{
    const float t = Saturate((value - from) / (to - from));
    return t * t * (3.0f - 2.0f * t);
}

// Colours along 0..1, blended between stops given in rising order.
struct Ramp {
    struct Stop {
        float at;
        Vec3 color;
    };

    Vec3 operator()(float t) const;

    std::vector<Stop> stops;
};

// A picture being made: red, green, blue and alpha as floats, row 0 at the top. Values may leave 0..1 until
// the picture is encoded.
class Picture {
public:
    Picture(int width, int height, const Vec4& fill = {0, 0, 0, 1})
        : width(width), height(height), pixels(size_t(width) * height, fill)
    {
    }

    // A picture whose pixels are `paint(uv)`, with uv running over 0..1 and taken at their centres.
    template <typename Painter>
    static Picture Paint(int width, int height, Painter paint)
    {
        Picture picture(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture.At(x, y) = paint((Vec2(x, y) + 0.5f) / Vec2(width, height));
        return picture;
    }

    int Width() const { return width; }
    int Height() const { return height; }
    Vec4& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Vec4& At(int x, int y) const { return pixels[size_t(y) * width + x]; }

    // Blends the four nearest pixels; beyond the edge, the edge.
    Vec4 Sample(const Vec2& uv) const;
    // Copies another picture, which must fit, with its top left corner at (x, y).
    void Paste(const Picture& other, int x, int y);
    Picture Blurred(float sigma) const;

    // TGA is the quickest to load, PNG the smallest without loss, JPEG for large pictures without alpha.
    Bytes Tga() const;
    Bytes Png() const;
    Bytes Jpeg(int quality = 92) const;

private:
    std::vector<uint8_t> Quantised() const;

    int width;
    int height;
    std::vector<Vec4> pixels;
};

} // namespace bake
