#pragma once

#include "Korvel/interface/KFont.h"

// A text wrapped into a rectangle, in a font that follows the mouse, and typed out character by character if
// so wished. Only the glyphs are drawn; the rectangle just takes the mouse. It is silent under the pointer
// unless its screen gives it the button sounds.
class CKTextBox final : public CKWindow {
public:
    struct Style {
        std::string normalFont;
        std::string litFont{}; // these two may be empty
        std::string pressedFont{};
        int lineSpacing = 0; // pixels between lines
        bool centered = false;
        bool typing = false;
        float typingSpeed = 0.0f; // characters a second
    };

    CKTextBox(std::string name, Vec2 size, Style style);

    // Loads the fonts. Without the normal one nothing is drawn; it stands in for the others.
    Status Init() override;
    Status Update(float dt) override;

    // "#" begins a paragraph. Typing starts again from the first character.
    void SetText(std::string_view text);
    const std::vector<std::string>& Lines() const { return lines; }
    bool IsTyping() const { return typing && typedChars < static_cast<float>(totalChars); }

    // An enabled box takes the mouse and sounds like a button. A disabled one stays in its pressed font.
    void SetEnabled(bool on);

    void OnOver() override;
    void OnOut() override { SetState(ControlState::Normal); }
    void OnDown() override;
    void OnUp() override;

    bool typing; // clear it to show the whole text at once
    bool typeSound = true;

private:
    void SetState(ControlState state);
    void WrapParagraph(std::string_view paragraph);
    void AddLine(std::string_view line);
    float Measure(std::string_view text) const;
    void Type(float dt);
    void DrawLines(float shownChars);

    Style style;
    std::unique_ptr<CKFont> normalFont;
    std::unique_ptr<CKFont> litFont;
    std::unique_ptr<CKFont> pressedFont;
    CKFont* font = nullptr; // the one in use

    std::vector<std::string> lines;
    size_t totalChars = 0;
    float typedChars = 0.0f;
};
