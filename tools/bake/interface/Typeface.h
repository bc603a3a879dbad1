#pragma once

#include "tools/bake/interface/Shape.h"
#include "tools/bake/kit/Bytes.h"

#include <string_view>

// The game's one typeface, as shapes. Texts are in Latin-1.
namespace bake {

enum class Weight { Regular, Bold };
enum class Align { Left, Centre, Right };

struct Lettering {
    Weight weight;
    float size;           // the height of a capital
    float tracking = 0;   // added between letters, as a share of the size
    float stretch = 1.0f; // widens the letters
};

// One character, standing on the origin.
struct Glyph {
    Shape shape;
    float advance;
};

const Bytes& TypefaceFile(Weight weight);

// Both fit the letters to a grid of pixels of size `pixel`, which keeps small text sharp.
Glyph MakeGlyph(unsigned char character, const Lettering& lettering, float pixel);
// `anchor` is halfway up the capitals.
Shape Words(std::string_view text, const Lettering& lettering, const Vec2& anchor, Align align, float pixel);

} // namespace bake
