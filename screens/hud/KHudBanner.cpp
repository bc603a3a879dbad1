#include "screens/hud/KHudBanner.h"

#include "Korvel/core/KSettings.h"

#include <algorithm>

namespace {

constexpr float kStartSpeed = 1000.0f; // pixels a second
constexpr float kAcceleration = 3000.0f;

} // namespace

CKHudBanner::CKHudBanner(const CKInterface& screen, const Style& style)
    : style(style), left(screen, style.left), right(screen, style.right), sound(HudSound(style.sound))
{
    left.UsePlainPixels();
    right.UsePlainPixels();
    for (const std::string_view name : style.texts)
        texts.emplace_back(screen, name).UsePlainPixels();
    Hide();
}

void CKHudBanner::Start(int textNumber)
{
    Hide();
    active = true;
    id = textNumber;
    timer = 0.0f;
    travelled = 0.0f;
    sound->Restart();
}

bool CKHudBanner::Update(float seconds)
{
    if (!active)
        return false;
    timer += seconds;
    if (timer > style.duration) {
        active = false;
        Hide();
        return true;
    }

    travelled += (kStartSpeed + kAcceleration * timer) * seconds;
    const Vec2 middle = ScreenCentre() - Scaled({0.0f, style.height});
    left.ShowCentred({travelled - left.HalfSize().x, middle.y});
    right.ShowCentred({Vec2(settings.ScreenSize()).x - travelled + right.HalfSize().x, middle.y});
    if (travelled >= middle.x && id >= 0 && id < std::ssize(texts))
        texts[id].ShowCentred(middle);
    return false;
}

void CKHudBanner::Hide() const
{
    left.Hide();
    right.Hide();
    std::ranges::for_each(texts, &CKElement::Hide);
}
