#pragma once

#include "tools/bake/interface/Typeface.h"
#include "tools/bake/kit/Picture.h"

namespace bake {

// Colours on a canvas have their alpha multiplied in. So one picture can hold both ink, which covers what is
// behind it, and light, which only adds to it.
inline Vec4 Ink(const Vec3& color, float opacity = 1.0f)
{
    return {color * opacity, opacity};
}

inline Vec4 Light(const Vec3& color, float strength = 1.0f)
{
    return {color * strength, 0.0f};
}

// A colour for every point.
using Shader = std::function<Vec4(Vec2)>;

Shader Gradient(const Vec2& from, const Vec4& first, const Vec2& to, const Vec4& last);

// A picture to draw shapes on. It shows one area of a plane, at `scale` pixels to the unit, so the same
// drawing comes out sharp at any size.
class Canvas {
public:
    // Clear, with the area's edges moved to the nearest pixels.
    Canvas(const Rect& area, float scale);
    // On top of a picture whose top left corner is the origin.
    Canvas(Picture background, float scale) : picture(std::move(background)), corner(0), scale(scale) {}

    void Fill(const Shape& shape, const Vec4& color);
    void Fill(const Shape& shape, const Shader& shader);
    // Fills the shape and fades out around it, to nothing at `reach`.
    void Glow(const Shape& shape, const Vec4& color, float reach);
    // Lays the shader over everything.
    void Wash(const Shader& shader);
    void Write(std::string_view text, const Lettering& lettering, const Vec2& anchor, Align align,
               const Vec4& color);

    // The size of a pixel, in units: the width of the thinnest sharp line.
    float Pixel() const { return 1.0f / scale; }
    // The rectangle on whole pixels, and at least one of them each way.
    Rect Snapped(const Rect& rect) const;

    const Picture& Result() const { return picture; }
    // Where the picture's top left corner lies on the plane, in pixels.
    const glm::ivec2& Corner() const { return corner; }

private:
    void Blend(const Rect& area, const Shader& shader);

    Picture picture;
    glm::ivec2 corner;
    float scale;
};

} // namespace bake
