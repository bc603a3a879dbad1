/*
 * Rasterises shapes by their distance function. Fill and Glow turn distance into coverage or
 * brightness and pass it as a shader to Blend, where pixels are changed; Wash and Write end there
 * too. `scale` takes units to pixels, and `corner` ties the picture to its place on the plane.
 */
#include "tools/bake/interface/Canvas.h"

namespace bake {

namespace {

Picture ClearPicture(const Rect& area, float scale)
{
    // Each edge is rounded by itself, so 0.4 to 2.6 at scale 1 becomes 0 to 3: three pixels,
    // though the width is 2.2.
    const glm::ivec2 size(glm::round(area.High() * scale) - glm::round(area.Low() * scale));
    return {size.x, size.y, Vec4(0.0f)};
}

} // namespace

Shader Gradient(const Vec2& from, const Vec4& first, const Vec2& to, const Vec4& last)
{
    // Divided by the squared length, so that the dot product is 0 at `from` and 1 at `to`; the two
    // must differ.
    const Vec2 slope = (to - from) / Dot(to - from, to - from);
    return [=](Vec2 p) { return glm::mix(first, last, Saturate(Dot(p - from, slope))); };
}

Canvas::Canvas(const Rect& area, float scale)
    : picture(ClearPicture(area, scale)), corner(glm::round(area.Low() * scale)), scale(scale)
{
}

void Canvas::Fill(const Shape& shape, const Vec4& color)
{
    Fill(shape, [&](Vec2) { return color; });
}

void Canvas::Fill(const Shape& shape, const Shader& shader)
{
    Blend(shape.Bounds().Grown(Pixel()), [&](Vec2 p) {
        // The edge is soft by half a pixel either way: a pixel centred on it is half covered, one
        // centred 0.5 pixels outside not at all.
        const float coverage = Saturate(0.5f - shape.DistanceTo(p) * scale);
        return coverage > 0.0f ? shader(p) * coverage : Vec4(0.0f);
    });
}

void Canvas::Glow(const Shape& shape, const Vec4& color, float reach)
{
    Blend(shape.Bounds().Grown(reach), [&](Vec2 p) {
        const float nearness = Saturate(1.0f - shape.DistanceTo(p) / reach);
        return color * nearness * nearness;
    });
}

void Canvas::Wash(const Shader& shader)
{
    Blend({float(corner.x) / scale, float(corner.y) / scale, float(picture.Width()) / scale,
           float(picture.Height()) / scale},
          shader);
}

void Canvas::Write(std::string_view text, const Lettering& lettering, const Vec2& anchor, Align align,
                   const Vec4& color)
{
    Fill(Words(text, lettering, anchor, align, Pixel()), color);
}

Rect Canvas::Snapped(const Rect& rect) const
{
    const Vec2 low = glm::round(rect.Low() * scale);
    const Vec2 high = glm::max(glm::round(rect.High() * scale), low + 1.0f);
    return Rect::Between(low / scale, high / scale);
}

void Canvas::Blend(const Rect& area, const Shader& shader)
{
    const glm::ivec2 low = glm::max(glm::ivec2(glm::floor(area.Low() * scale)) - corner, 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::ceil(area.High() * scale)) - corner,
                                     glm::ivec2(picture.Width(), picture.Height()));
    for (int y = low.y; y < high.y; ++y)
        for (int x = low.x; x < high.x; ++x) {
            const Vec4 color = shader((Vec2(corner.x + x, corner.y + y) + 0.5f) / scale);
            // Alpha is already multiplied in: light, with alpha 0, keeps all that is below, while
            // ink of opacity 0.5 halves it.
            picture.At(x, y) = color + picture.At(x, y) * (1.0f - color.a);
        }
}

} // namespace bake
