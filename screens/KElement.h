#pragma once

#include "Korvel/interface/KInterface.h"

class CKTextBox;

// A screen's handle on one of its windows, found once by name. If the layout lacks that window the handle
// takes every call and does nothing, so no screen has to ask. It is good until the screen takes new windows.
class CKElement {
public:
    CKElement(const CKInterface& screen, std::string_view name) : window(screen.FindWindow(name)) {}

    void SetVisible(bool show) const;
    void Hide() const { SetVisible(false); }
    bool IsVisible() const { return window && window->IsVisible(); }

    // These two leave a hidden window where it is.
    void Place(Vec2 topLeft) const;
    void Centre(Vec2 point) const { Place(point - HalfSize()); }

    void ShowAt(Vec2 topLeft) const;
    void ShowCentred(Vec2 point) const { ShowAt(point - HalfSize()); }
    void MoveBy(Vec2 offset) const;

    // A window that spins or is turned must be placed anew in every frame.
    void Spin(float radiansPerSecond) const;
    void TurnTo(float angle) const;

    // Takes the window out of its screen's scaled coordinates.
    void UsePlainPixels() const;
    void SetTexture(std::string_view fileName) const;
    Vec2 HalfSize() const { return window ? window->GetHalfSize() : Vec2(0.0f); }

private:
    CKWindow* window;
};

// The same for a text box, whose text is wrapped anew only when it differs from the last.
class CKTextElement : public CKElement {
public:
    CKTextElement(const CKInterface& screen, std::string_view name);

    void SetText(std::string_view newText);
    void SetEnabled(bool on) const;

private:
    CKTextBox* box;
    std::string text;
};

// "s", 3 gives "s3".
std::string Numbered(std::string_view prefix, int number);

// The elements numbered from 1 to `count`.
template <typename Element = CKElement>
std::vector<Element> ElementRow(const CKInterface& screen, std::string_view prefix, int count)
{
    std::vector<Element> row;
    for (int number = 1; number <= count; ++number)
        row.emplace_back(screen, Numbered(prefix, number));
    return row;
}
