/*
 * Breaks a text into lines once, when it is set, and draws them afresh through a font in each
 * visible frame. Wrapping measures with the font in use, so `Init` must come before `SetText`:
 * without a font every word measures 0 and nothing wraps. Mouse calls and enabling switch the font
 * but do not wrap again. While typing, a character count that grows with time limits how much is
 * drawn.
 */
#include "Korvel/interface/KTextBox.h"

#include "Korvel/audio/KAudio.h"
#include "Korvel/core/KLoader.h"
#include "Korvel/core/KLog.h"
#include "Korvel/core/KText.h"
#include "Korvel/interface/KButton.h"

namespace {

std::unique_ptr<CKFont> LoadNamedFont(const std::string& name)
{
    return name.empty() ? nullptr : CKLoader::LoadFont(name + ".fnt", name + ".tga", "font.fx", 0);
}

} // namespace

// `typing` is declared before `style`, so it is read from the parameter before that is moved away.
// The base leaves the box inactive until `SetEnabled(true)`.
CKTextBox::CKTextBox(std::string name, Vec2 size, Style style)
    : CKWindow(std::move(name), glm::trunc(size)), typing(style.typing), style(std::move(style))
{
}

Status CKTextBox::Init()
{
    normalFont = LoadNamedFont(style.normalFont);
    litFont = LoadNamedFont(style.litFont);
    pressedFont = LoadNamedFont(style.pressedFont);
    // Overrides a state set earlier, so the pressed font of a disabled box shows only if it is
    // disabled after `Init`.
    SetState(ControlState::Normal);
    return Status::Ok;
}

void CKTextBox::SetState(ControlState state)
{
    font = normalFont.get();
    if (font && state == ControlState::Lit && litFont)
        font = litFont.get();
    if (font && state == ControlState::Pressed && pressedFont)
        font = pressedFont.get();
}

void CKTextBox::SetEnabled(bool on)
{
    active = on;
    SetState(on ? ControlState::Normal : ControlState::Pressed);
    if (on)
        AddButtonSounds(*this);
}

void CKTextBox::OnOver()
{
    SetState(ControlState::Lit);
    PlaySound("over");
}

void CKTextBox::OnDown()
{
    // Without a named pressed font the box stays lit; `SetState` alone would fall back to the
    // normal font.
    SetState(style.pressedFont.empty() ? ControlState::Lit : ControlState::Pressed);
}

void CKTextBox::OnUp()
{
    SetState(ControlState::Lit);
    PlaySound("click");
}

void CKTextBox::SetText(std::string_view text)
{
    lines.clear();
    totalChars = 0;
    typedChars = 0.0f;
    for (const std::string& paragraph : CKFields(text, '#', Quotes::Off))
        WrapParagraph(paragraph);
}

// A word is never broken, however wide.
void CKTextBox::WrapParagraph(std::string_view paragraph)
{
    const float spaceWidth = Measure(" ");
    std::string line;
    float lineWidth = 0.0f;
    for (const std::string& word : CKFields(paragraph, ' ', Quotes::Off)) {
        const float wordWidth = Measure(word);
        // `lineWidth` includes the space after the last word, and an exact fit wraps too: at width
        // 100, with a space of 5, words of 45 and 50 give 50 + 50 and go on two lines.
        if (lineWidth + wordWidth >= GetSize().x) {
            AddLine(line);
            line.clear();
            lineWidth = 0.0f;
        }
        line += word + ' ';
        lineWidth += wordWidth + spaceWidth;
    }
    AddLine(line);
}

void CKTextBox::AddLine(std::string_view line)
{
    totalChars += lines.emplace_back(Trim(line)).size();
}

// In whole pixels.
float CKTextBox::Measure(std::string_view text) const
{
    return font ? std::trunc(font->MeasureString(text)) : 0.0f;
}

Status CKTextBox::Update(float dt)
{
    if (!visible)
        return Status::Ok;

    const bool wasTyping = IsTyping();
    if (wasTyping)
        Type(dt);
    if (!font)
        return Status::Ok;
    DrawLines(wasTyping ? typedChars : static_cast<float>(totalChars));
    return font->Update(dt);
}

void CKTextBox::Type(float dt)
{
    const int lastTyped = Truncate(typedChars);
    typedChars += dt * style.typingSpeed;
    // At most one sound a frame, however many characters appear: 2.6 to 2.8 is silent, 2.6 to 5.1
    // sounds once.
    if (Truncate(typedChars) > lastTyped && typeSound) {
        if (!names.contains("type"))
            names["type"] = audio.GetSound("type2.wav", SoundMode::Plain);
        PlaySound("type");
    }
}

// The line in which `shownChars` run out ends in a caret, but is centred as it will be when complete.
void CKTextBox::DrawLines(float shownChars)
{
    font->Clear();
    font->scaledCoordinates = scaledCoordinates;

    const float step = style.lineSpacing + std::trunc(font->CellHeight());
    Vec2 offset(0.0f);
    for (const std::string& line : lines) {
        if (offset.y + step > GetSize().y)
            break;
        if (style.centered)
            offset.x = std::trunc((GetSize().x - Measure(line)) / 2.0f);

        // With lines of 5 and 8 characters and 7.6 to show, the first is whole and leaves 2.6, so
        // the second shows two characters and the caret.
        const bool whole = shownChars >= static_cast<float>(line.size());
        const std::string shown = whole ? line : line.substr(0, std::max(Truncate(shownChars), 0)) + '_';
        if (Failed(font->DrawString(GetPosition() + offset, shown)))
            Log("can't print text\n");
        if (!whole)
            break;
        shownChars -= static_cast<float>(line.size());
        offset.y += step;
    }
}
