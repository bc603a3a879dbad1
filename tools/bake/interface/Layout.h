#pragma once

#include "tools/bake/interface/Fonts.h"

namespace bake {

// Screens are described on a plane of this size, whatever size they are baked for.
constexpr Rect kScreen{0, 0, 1024, 768};

struct ScreenSize {
    int width;
    int height;

    float Scale() const { return float(width) / kScreen.width; }
};

enum class Look { Normal, Lit, Pressed };
enum class Start { Shown, Hidden };

using Painter = std::function<void(Canvas&)>;
using ButtonPainter = std::function<void(Canvas&, Look)>;

struct TextBoxStyle {
    const FontStyle* font;
    // A box with these two answers the mouse.
    const FontStyle* litFont = nullptr;
    const FontStyle* pressedFont = nullptr;
    bool centred = false;
    int typingSpeed = 0; // characters a second; 0 shows the text at once
    Start start = Start::Shown;
};

// One screen at one size: collects its elements in drawing order, with their pictures, and turns them into a
// layout file and the atlas that goes with it. Painters draw on the screen's plane, where their area lies.
class Layout {
public:
    // A picture in the atlas, which any number of windows may show.
    struct Sprite {
        size_t index;
    };

    Layout(std::string_view name, const ScreenSize& size, float scale) : name(name), size(size), scale(scale)
    {
    }

    const ScreenSize& Size() const { return size; }

    Sprite Draw(const Rect& area, const Painter& paint);
    void Window(std::string_view element, Sprite sprite, Start start = Start::Shown);
    // A window that the game's code does not know.
    void Decoration(const Rect& area, const Painter& paint) { Window("decoration", Draw(area, paint)); }
    void Button(std::string_view element, const Rect& area, const ButtonPainter& paint);
    // `key` names an entry of the string table, or is empty where the game supplies the text.
    void TextBox(std::string_view element, const Rect& area, std::string_view key, const TextBoxStyle& style);
    void Cursor(Sprite sprite);
    // A window over the whole screen with a texture of its own, of which it shows the upper `share`.
    void Backdrop(std::string_view element, std::string_view texture, std::string_view effect,
                  float share = 1.0f);
    // A further key of the element last added.
    void Key(std::string_view key, std::string_view value);

    void Put(const Oven& oven) const;

private:
    struct Element {
        std::string_view kind;
        std::string keys;
        std::vector<Sprite> sprites; // by Look
    };

    void Begin(std::string_view kind, std::string_view element, std::vector<Sprite> sprites = {});
    void Key(std::string_view key, int value) { Key(key, std::to_string(value)); }
    void Place(const glm::ivec2& corner, const glm::ivec2& extent);

    std::string name;
    ScreenSize size;
    float scale;
    std::vector<Canvas> canvases;
    std::vector<Element> elements;
};

} // namespace bake
