/*
 * Carries a screen's calls through to the window or text box behind a handle and drops them where
 * the lookup found none; `Place` also skips a hidden window, while `MoveBy` shifts it even then.
 */
#include "screens/KElement.h"

#include "Korvel/interface/KTextBox.h"

void CKElement::SetVisible(bool show) const
{
    if (window)
        window->SetVisible(show);
}

void CKElement::Place(Vec2 topLeft) const
{
    // `IsVisible` is false for a missing window too, so the pointer needs no test of its own.
    if (IsVisible())
        window->SetPosition(topLeft);
}

void CKElement::ShowAt(Vec2 topLeft) const
{
    // Comes first, because `Place` ignores a window that is still hidden.
    SetVisible(true);
    Place(topLeft);
}

void CKElement::MoveBy(Vec2 offset) const
{
    if (window)
        window->SetPosition(window->GetPosition() + offset);
}

void CKElement::Spin(float radiansPerSecond) const
{
    if (window)
        window->SetSpin(true, radiansPerSecond);
}

void CKElement::TurnTo(float angle) const
{
    // Speed zero, so that an earlier spin does not carry the window on from the angle set below.
    Spin(0.0f);
    if (window)
        window->spinAngle = angle;
}

void CKElement::UsePlainPixels() const
{
    if (window)
        window->scaledCoordinates = false;
}

void CKElement::SetTexture(std::string_view fileName) const
{
    if (window)
        window->SetTexture(fileName);
}

CKTextElement::CKTextElement(const CKInterface& screen, std::string_view name)
    : CKElement(screen, name), box(screen.FindWindow<CKTextBox>(name))
{
}

void CKTextElement::SetText(std::string_view newText)
{
    if (!box || newText == text)
        return;
    text = newText;
    box->SetText(text);
}

void CKTextElement::SetEnabled(bool on) const
{
    if (box)
        box->SetEnabled(on);
}

std::string Numbered(std::string_view prefix, int number)
{
    return std::string(prefix) + std::to_string(number);
}
