#pragma once

#include "Korvel/interface/KWindow.h"

// A bitmap font: a texture of ten rows of sixteen glyphs, and the width of each. It is also the window that
// shows what was drawn with it, one quad to a character, so every text box has fonts of its own.
class CKFont final : public CKWindow {
public:
    static constexpr int kColumns = 16;
    static constexpr int kGlyphCount = 160;

    // In pixels, the interface scale applied.
    struct Metrics {
        Vec2 textureSize;
        Vec2 cellSize;
        std::array<float, kGlyphCount> glyphWidths{};
    };

    // `spacing` is added after each glyph.
    CKFont(const Metrics& metrics, float spacing) : CKWindow("font"), metrics(metrics), spacing(spacing) {}

    void Clear();
    // Adds to what the next `Update` shows. Control characters have no glyph and take no room. Fails, having
    // drawn what fits, when the font holds as many glyphs as its indices can reach.
    Status DrawString(Vec2 topLeft, std::string_view text);

    float MeasureString(std::string_view text) const;
    float CellHeight() const { return metrics.cellSize.y; }

private:
    void AddGlyph(Vec2 topLeft, int glyph);

    Metrics metrics;
    float spacing;
};
