/*
 * Start resets the clock and the distance, and Update moves both streaks until the time is up.
 * Elements are hidden first at construction, again at each start and at the end, so no words from
 * an earlier message remain.
 */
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

void CKHudBanner::Start(int textNumber, bool streaksScaled)
{
    Hide();
    active = true;
    id = textNumber;
    timer = 0.0f;
    travelled = 0.0f;
    // The words always stand at the scaled height; unscaled streaks match them only where the
    // layout scale is 1.
    streakLift = streaksScaled ? Scaled({0.0f, style.height}).y : style.height;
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

    // Speed grows with time: on a screen 1024 pixels wide the streaks meet at 512 after about a
    // third of a second.
    travelled += (kStartSpeed + kAcceleration * timer) * seconds;
    const Vec2 middle = ScreenCentre();
    const float width = Vec2(settings.ScreenSize()).x;
    const float streakY = middle.y - streakLift;
    // Half the width is taken off so that the leading edge, not the centre, lies at the distance
    // travelled.
    left.ShowCentred({travelled - left.HalfSize().x, streakY});
    right.ShowCentred({width - travelled + right.HalfSize().x, streakY});
    // Both streaks must have reached the middle, which on a screen of odd width is nearer the left edge.
    const bool crossed = travelled >= middle.x && width - travelled <= middle.x;
    if (crossed && id >= 0 && id < std::ssize(texts))
        texts[id].ShowCentred(middle - Scaled({0.0f, style.height}));
    return false;
}

void CKHudBanner::Hide() const
{
    left.Hide();
    right.Hide();
    std::ranges::for_each(texts, &CKElement::Hide);
}
