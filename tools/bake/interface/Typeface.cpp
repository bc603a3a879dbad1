/*
 * Turns characters of an outline font into shapes whose edges land on a grid of pixels. MakeGlyph
 * takes a character's contours, flattens their curves and scales them; Words sets such glyphs side
 * by side, joins them and aligns the result by its ink. Both use two faces that are loaded once
 * and shared. The font has y up and the shapes y down, so heights change sign on the way.
 */
#include "tools/bake/interface/Typeface.h"

#include <stb_truetype.h>

#include <span>

namespace bake {

namespace {

constexpr int kCurveSteps = 4;

// `info` keeps pointers into `file`, so a face must not be copied nor its bytes changed. The
// heights can be measured only after `info` is set up.
struct Face {
    explicit Face(const char* path) : file(ReadFile(path))
    {
        if (!stbtt_InitFont(&info, reinterpret_cast<const unsigned char*>(file.data()), 0))
            throw std::runtime_error(std::string(path) + " is not a TrueType font");
        capHeight = TopOf('H');
        smallHeight = TopOf('x');
    }

    float TopOf(char letter) const
    {
        int top = 0;
        stbtt_GetCodepointBox(&info, letter, nullptr, nullptr, nullptr, &top);
        return float(top);
    }

    Bytes file;
    stbtt_fontinfo info{};
    float capHeight; // both in the font's own units
    float smallHeight;
};

const Face& FaceOf(Weight weight)
{
    // The first call loads both faces, whichever it asks for; other threads wait until that is
    // done.
    static const Face regular(TYPEFACE_REGULAR), bold(TYPEFACE_BOLD);
    return weight == Weight::Bold ? bold : regular;
}

float Snap(float value, float pixel)
{
    return std::round(value / pixel) * pixel;
}

// A character's contours in the font's own units, y up, with the curves cut into straight pieces.
std::vector<Path> ContoursOf(const Face& face, unsigned char character)
{
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetCodepointShape(&face.info, character, &vertices);
    std::vector<Path> contours;
    for (const stbtt_vertex& vertex : std::span(vertices, count)) {
        const Vec2 to(vertex.x, vertex.y);
        if (vertex.type == STBTT_vmove)
            contours.emplace_back();
        // An outline opens with a move, so there is a contour to add to. A character without ink
        // has no vertices and yields no contours.
        Path& contour = contours.back();
        if (vertex.type == STBTT_vcurve) {
            const Vec2 from = contour.back(), control(vertex.cx, vertex.cy);
            // Adds the points at t = 0.25, 0.5 and 0.75; the end point follows below, as for a
            // straight line.
            for (int step = 1; step < kCurveSteps; ++step) {
                const float t = float(step) / kCurveSteps;
                contour.push_back(glm::mix(glm::mix(from, control, t), glm::mix(control, to, t), t));
            }
        }
        contour.push_back(to);
    }
    stbtt_FreeShape(&face.info, vertices);
    return contours;
}

} // namespace

const Bytes& TypefaceFile(Weight weight)
{
    return FaceOf(weight).file;
}

Glyph MakeGlyph(unsigned char character, const Lettering& lettering, float pixel)
{
    const Face& face = FaceOf(lettering.weight);
    const float across = lettering.size / face.capHeight * lettering.stretch;

    // The tops of the capitals and of the small letters each land on the edge of a pixel.
    const float capTop = Snap(lettering.size, pixel);
    const float smallTop = Snap(capTop * face.smallHeight / face.capHeight, pixel);
    // Two straight scales that meet at the top of the small letters. If capitals are 1400 units
    // high and small letters 1000, size 21 on a grid of 1 puts them at 21 and 15, and y = 1200 at
    // 18. Parts below the baseline take the small letters' scale.
    const auto height = [&](float y) {
        if (y <= face.smallHeight)
            return y * smallTop / face.smallHeight;
        return glm::mix(smallTop, capTop, (y - face.smallHeight) / (face.capHeight - face.smallHeight));
    };

    std::vector<Path> contours = ContoursOf(face, character);
    for (Path& contour : contours)
        for (Vec2& point : contour)
            point = {point.x * across, -height(point.y)};

    int advance = 0;
    stbtt_GetCodepointHMetrics(&face.info, character, &advance, nullptr);
    return {Shape::Contours(contours), float(advance) * across + lettering.tracking * lettering.size};
}

Shape Words(std::string_view text, const Lettering& lettering, const Vec2& anchor, Align align, float pixel)
{
    std::vector<Shape> letters;
    float pen = 0.0f;
    for (const char character : text) {
        const Glyph glyph = MakeGlyph(character, lettering, pixel);
        // Each letter's left edge lands on the grid, but the pen stays unrounded, so the errors do
        // not add up along the line.
        const float left = glyph.shape.Bounds().x;
        if (character != ' ')
            letters.push_back(glyph.shape.Moved({Snap(pen + left, pixel) - left, 0.0f}));
        pen += glyph.advance;
    }
    const Shape line = Shape::Union(std::move(letters));
    const Rect& ink = line.Bounds();
    // Aligning by the ink keeps the tracking after the last letter from pushing the line off its
    // anchor.
    const float held = align == Align::Left ? ink.x : align == Align::Right ? ink.Right() : ink.Centre().x;
    return line.Moved({Snap(anchor.x - held, pixel), Snap(anchor.y + lettering.size / 2, pixel)});
}

} // namespace bake
