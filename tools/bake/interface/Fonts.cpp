#include "tools/bake/interface/Fonts.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cctype>

namespace bake {

namespace {

constexpr float kLeastBlank = 0.46f; // of the letters' size
constexpr int kColumns = 16;
constexpr int kCells = 160;
constexpr int kAsciiCells = 96;
// On a stretched screen the game draws a little less than the whole advance.
constexpr float kInkMargin = 0.45f;

// Printable ASCII comes first, then the bytes from 192 up.
unsigned char CharacterIn(int cell)
{
    return static_cast<unsigned char>(cell < kAsciiCells ? ' ' + cell : cell + kAsciiCells);
}

// The game draws a character from the cell's left edge to its advance and no further, so each is moved, and
// its advance widened, until its ink lies between the two. In pixels.
Glyph FittedGlyph(unsigned char character, const FontStyle& style, float scale)
{
    if (style.pips && (character == '^' || character == '~')) {
        const Shape pip = Shape::Box({1, 1, 7, 4});
        return {character == '^' ? pip : Shape::Box({1, 2, 7, 1}), 9};
    }
    Lettering lettering = style.lettering;
    lettering.size *= scale;
    const Glyph glyph = MakeGlyph(character, lettering, 1.0f);
    const Rect& ink = glyph.shape.Bounds();

    float left = std::max(std::floor(ink.x), style.shadowed ? 1.0f : 0.0f);
    float advance = std::max(std::round(glyph.advance), std::ceil(left + ink.width + kInkMargin));
    if (character == ' ')
        advance = std::max(advance, std::ceil(lettering.size * kLeastBlank));
    if (style.digitWidth > 0 && std::isdigit(character)) {
        advance = std::round(style.digitWidth * scale);
        left = std::floor((advance - ink.width) / 2);
    }
    return {glyph.shape.Moved({left - ink.x, std::round(style.baseline * scale)}), advance};
}

Picture DrawGlyph(const Glyph& glyph, const FontStyle& style, float scale)
{
    Canvas canvas({0, 0, glyph.advance, std::round(style.lineHeight * scale)}, 1.0f);
    if (style.shadowed)
        canvas.Glow(glyph.shape, Ink({}, 0.9f), 2.5f);
    canvas.Fill(glyph.shape, Ink(style.color));
    if (style.underlined)
        canvas.Fill(Shape::Box({0, std::round((style.baseline + 7) * scale), glyph.advance, 2}),
                    Ink(style.color));
    return canvas.Result();
}

} // namespace

std::string FontName(const FontStyle& style, float scale)
{
    return fmt::format("ui_font_{}_{}", style.name, std::lround(scale * 100));
}

void BakeFont(const Oven& oven, const FontStyle& style, float scale)
{
    const int used = style.digitsOnly ? '9' - ' ' + 1 : kCells;
    std::vector<Picture> glyphs;
    glyphs.reserve(used);
    for (int cell = 0; cell < used; ++cell)
        glyphs.push_back(DrawGlyph(FittedGlyph(CharacterIn(cell), style, scale), style, scale));

    const int cellWidth = std::ranges::max(glyphs, {}, &Picture::Width).Width() + 1;
    const int cellHeight = glyphs.front().Height();
    const int rows = (used + kColumns - 1) / kColumns;
    Picture texture(int(std::bit_ceil(unsigned(kColumns * cellWidth))),
                    int(std::bit_ceil(unsigned(rows * cellHeight))), Vec4(0.0f));

    Bytes table = fmt::format("width\t{}\nheight\t{}\nx\t{}\ny\t{}\n", texture.Width(), texture.Height(),
                              cellWidth, cellHeight);
    for (int cell = 0; cell < kCells; ++cell) {
        if (cell < used)
            texture.Paste(glyphs[cell], cell % kColumns * cellWidth, cell / kColumns * cellHeight);
        // The game adds one pixel to every width.
        table += fmt::format("{}\t{}\n", int(CharacterIn(cell)), cell < used ? glyphs[cell].Width() - 1 : 0);
    }

    const std::string name = FontName(style, scale);
    oven.Put("Interface/Fonts/" + name + ".fnt", table);
    oven.Put("Textures/" + name + ".tga", texture.Tga());
}

} // namespace bake
