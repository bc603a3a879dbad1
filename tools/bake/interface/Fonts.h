#pragma once

#include "tools/bake/interface/Canvas.h"
#include "tools/bake/kit/Oven.h"

namespace bake {

// How a bitmap font looks. Lengths are in layout units.
struct FontStyle {
    std::string_view name;
    Lettering lettering;
    Vec3 color;
    float lineHeight;
    float baseline;          // below the top of the line
    float digitWidth = 0;    // one width for all digits, so that numbers line up; 0 leaves each its own
    bool digitsOnly = false; // spares the texture of a large font
    bool shadowed = false;   // a dark edge, for text with no glass behind it
    bool underlined = false;
    bool pips = false; // '^' and '~' are a full and an empty pip, at the top of the line
};

// The name under which layouts of this scale know the font.
std::string FontName(const FontStyle& style, float scale);

// Makes the font's table of widths and its texture.
void BakeFont(const Oven& oven, const FontStyle& style, float scale);

} // namespace bake
