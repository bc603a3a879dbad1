/*
 * Keeps the running score and writes it to both text elements through SetPoints, while Update
 * counts down the flash that Take starts.
 */
#include "screens/hud/KHudScore.h"

#include "Korvel/core/KSettings.h"

#include <fmt/core.h>

namespace {

constexpr Vec2 kDigitsOffset{-50.0f, -240.0f};
constexpr Vec2 kHighlightOffset{-49.0f, -240.0f};
constexpr float kFlashTime = 0.75f;

} // namespace

CKHudScore::CKHudScore(const CKInterface& screen) : digits(screen, "score"), highlight(screen, "score2")
{
    SetPoints(settings.campaignScore);
}

void CKHudScore::Take(const Score& gain)
{
    // Summed in double, so a large gain can't overflow int before the conversion.
    SetPoints(Truncate(static_cast<double>(points) + gain.points));
    flashLeft = kFlashTime;
}

void CKHudScore::SetPoints(int total)
{
    points = total;
    const std::string text = fmt::format("{:06}", points);
    digits.SetText(text);
    highlight.SetText(text);
}

void CKHudScore::Update(Vec2 aim, float dt)
{
    flashLeft -= dt;
    digits.Place(aim + Scaled(kDigitsOffset));
    // The copy must not flash while the digits themselves are hidden.
    highlight.SetVisible(digits.IsVisible() && flashLeft > 0.0f);
    highlight.Place(aim + Scaled(kHighlightOffset));
}
