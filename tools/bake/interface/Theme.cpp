/*
 * Paints the shared look of the interface onto a Canvas: panels, rules, plates, banners and the
 * logo. Each function layers its parts from back to front, so the order of the calls decides what
 * stays visible. Colours are either flat or functions of position, which is how the gradients,
 * fades and steel lettering are made. DrawLogo brings the most together, using Steel for its name
 * and DrawLimb and DrawGlint for the light above it.
 */
#include "tools/bake/interface/Theme.h"

namespace bake {

namespace {

constexpr float kPanelCut = 22;
// Also passed to the plate's glow, so the two change together.
constexpr float kPlateMargin = 4;

// Brushed steel: bright above a hard horizon, deep blue below it, lit again from underneath.
Shader Steel(const Rect& letters)
{
    const Ramp ramp{{{0.0f, Rgb(0xFFFFFF)},
                     {0.50f, Rgb(0xB4DDF0)},
                     {0.54f, Rgb(0x2F78A8)},
                     {0.80f, Rgb(0x49B4E4)},
                     {1.0f, Rgb(0xA8F0FF)}}};
    return [=](Vec2 p) {
        const float across = (p.x - letters.Centre().x) / letters.width;
        // The square term bends the horizon into an arch. The ramp's 0.50 stop falls at 0.38 of
        // the height in the middle and at 0.63 at either end.
        return Ink(ramp((p.y - letters.y) / letters.height + 0.12f - across * across));
    };
}

// The edge of a planet, as a thin crescent whose highest point is `top`.
void DrawLimb(Canvas& canvas, const Vec2& top, float size)
{
    const float radius = 900 * size, halfSpan = 305 * size;
    canvas.Wash([&](Vec2 p) {
        // Height above the planet's edge in units of `size`, negative inside. The circle's centre
        // lies one radius below `top`.
        const float above = (Length(p - top - Vec2(0, radius)) - radius) / size;
        const float middle = SmoothStep(halfSpan, 0, std::abs(p.x - top.x));
        // The half-width shrinks from 1.6 to nothing towards the ends. Dividing by the pixel size
        // and adding a half spreads the edge over one pixel.
        const float line = Saturate((1.6f * middle - std::abs(above)) * size / canvas.Pixel() + 0.5f);
        // The haze falls to about a third at 7 units above the edge, but at only 2 units below it.
        const float haze = std::exp(-std::abs(above) / (above > 0 ? 7.0f : 2.0f));
        return (Light(kBright, line * 0.8f) + Light(kAccent, haze * 0.7f)) * std::sqrt(middle);
    });
}

} // namespace

void DrawPanel(Canvas& canvas, const Rect& area)
{
    const Rect rect = canvas.Snapped(area);
    const Shape glass = Shape::Chamfered(rect, kPanelCut);
    // The gradient spans a fixed 220 from the top, whatever the panel's height.
    canvas.Fill(glass,
                Gradient(rect.Low(), Ink(Rgb(0x0A1C2E), 0.9f), {rect.x, rect.y + 220}, Ink(kGlass, 0.9f)));
    canvas.Fill(glass.Rim(canvas.Pixel()), Ink(kAccent, 0.35f));
    // These are the two corners that Chamfered cuts off. A box of 112 about each one reaches 56
    // along both sides and lights that part of the rim.
    for (const Vec2& corner : {rect.Low(), rect.High()})
        canvas.Fill(Shape::Box(canvas.Snapped(Rect::Around(corner, 112, 112))) &
                        glass.Rim(2 * canvas.Pixel()),
                    Ink(kAccent));
}

void DrawRule(Canvas& canvas, const Vec2& left, float length, float opacity)
{
    canvas.Fill(Shape::Box(canvas.Snapped({left.x, left.y, length, 0})),
                Gradient(left, Ink(kAccent, opacity), left + Vec2(length, 0), Ink(kAccent, opacity * 0.1f)));
}

// Returns the colour for text on the plate, which is dark only when the plate is pressed and
// therefore bright.
Vec4 DrawPlate(Canvas& canvas, const Rect& area, Look look, const Vec3& tint)
{
    const Rect rect = canvas.Snapped(area.Grown(-kPlateMargin));
    // The cut is a quarter of the height up to 11: a plate 32 high gets 8, one 60 high gets 11.
    const Shape plate = Shape::Chamfered(rect, std::min(rect.height / 4, 11.0f));
    if (look == Look::Normal) {
        canvas.Fill(plate, Ink(glm::mix(kGlass, tint, 0.06f), 0.88f));
        canvas.Fill(plate.Rim(canvas.Pixel()), Ink(tint, 0.42f));
        return Ink(kText);
    }
    // Laid down before the fill, so that the plate covers the part of the glow that falls inside
    // it.
    canvas.Glow(plate, Light(tint, 0.5f), kPlateMargin);
    if (look == Look::Pressed) {
        canvas.Fill(plate, Ink(glm::mix(tint, kBright, 0.25f)));
        return Ink(kGlass);
    }
    canvas.Fill(plate, Gradient(rect.Low(), Ink(glm::mix(kGlass, tint, 0.45f)), {rect.Right(), rect.y},
                                Ink(glm::mix(kGlass, tint, 0.12f))));
    canvas.Fill(plate.Rim(canvas.Pixel()), Ink(glm::mix(tint, kBright, 0.3f)));
    return Ink(kBright);
}

void DrawBanner(Canvas& canvas, const Rect& area, std::string_view text, float size, const Vec3& tint)
{
    // Makes a shader that holds full strength over the middle half and fades out at the sides:
    // with a width of 400, it is full up to 100 from the centre and gone at 200.
    const auto fading = [&](const Vec4& color) {
        return [=](Vec2 p) {
            return color * SmoothStep(area.width / 2, area.width / 4, std::abs(p.x - area.Centre().x));
        };
    };
    const Rect band = canvas.Snapped(area.Grown(-2));
    canvas.Fill(Shape::Box(band), fading(Ink(kGlass, 0.7f)));
    // The lower line starts one pixel above the bottom to stay within the band.
    for (const float y : {band.y, band.Bottom() - canvas.Pixel()})
        canvas.Fill(Shape::Box({band.x, y, band.width, canvas.Pixel()}), fading(Ink(tint, 0.85f)));

    const Shape words =
        Words(text, {Weight::Bold, size, 0.24f}, area.Centre(), Align::Centre, canvas.Pixel());
    canvas.Glow(words, Light(tint, 0.3f), size * 0.4f);
    canvas.Fill(words, Ink(glm::mix(tint, kBright, 0.6f)));
}

void DrawGlint(Canvas& canvas, const Vec2& centre, float size)
{
    canvas.Wash([=](Vec2 p) {
        // Taking absolute values makes all four quadrants alike, and dividing by `size` puts the
        // tips of the long ray at 1.
        const Vec2 offset = glm::abs(p - centre) / size;
        const auto ray = [](float along, float across) {
            // Saturate keeps the base of the power from going negative beyond the tip.
            return std::pow(Saturate(1 - along), 3.0f) * std::exp(-across * 170);
        };
        const float distance = Length(offset);
        // The upright ray is 4.5 times shorter: at size 215, it reaches about 48 against 215
        // sideways.
        const float rays = ray(offset.x, offset.y) + 0.8f * ray(offset.y * 4.5f, offset.x);
        const float halo = std::pow(Saturate(1 - distance * 4.5f), 3.0f);
        return Light(kBright, 2.2f * std::exp(-distance * 42) + 0.6f * rays) +
               Light(kAccent, 0.5f * halo + 0.6f * rays);
    });
}

void DrawLogo(Canvas& canvas, const Vec2& centre, float size)
{
    const float pixel = canvas.Pixel();
    const Shape name = Words("HELVARN", {Weight::Bold, 62 * size, 0.07f, 1.3f}, centre, Align::Centre, pixel);
    const Vec2 below = centre + Vec2(0, 66 * size);
    const Shape rise = Words("RISE", {Weight::Bold, 27 * size, 1.0f, 1.35f}, below, Align::Centre, pixel);

    canvas.Glow(name | rise, Ink(kGlass, 0.55f), 24 * size);
    canvas.Glow(name, Light(kAccent, 0.2f), 14 * size);
    // A dark copy, lowered and slightly enlarged, is put under the steel so that it shows as a
    // lower edge.
    canvas.Fill(name.Moved({0, 3 * size}).Grown(size), Ink(Rgb(0x06223A)));
    // The ramp is fitted to the name's own bounds, so the horizon crosses the letters at any size.
    canvas.Fill(name, Steel(name.Bounds()));
    canvas.Fill(name.Rim(1.2f * size), Light(kBright, 0.4f));
    canvas.Glow(rise, Light(kAccent, 0.3f), 9 * size);
    canvas.Fill(rise, Ink(glm::mix(kAccent, kBright, 0.45f)));

    // A blade on either side of the second word, tapering to the ends of the first.
    const float inner = rise.Bounds().width / 2 + 26 * size, outer = name.Bounds().width / 2;
    const Shape blade = Shape::Polygon({{inner, -2.5f * size}, {outer, 0}, {inner + 5 * size, 2.5f * size}});
    // Mirrored while still centred on x = 0, then moved; the other way round, the second blade
    // would land in the wrong place.
    canvas.Fill(blade.WithMirrorImage().Moved(below), Ink(kAccent));

    const Vec2 dawn = centre - Vec2(0, 74 * size);
    DrawLimb(canvas, dawn, size);
    DrawGlint(canvas, dawn - Vec2(0, 2 * size), 215 * size);
}

} // namespace bake
