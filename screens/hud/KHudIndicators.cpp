#include "screens/hud/KHudIndicators.h"

#include <algorithm>

namespace {

constexpr float kRadius = 281.0f;
constexpr float kBlinkPeriod = 0.5f;

// From the middle of the screen. What lies dead ahead or astern counts as above.
Vec2 Direction(const EdgeIndicator& report)
{
    const Vec2 direction = Normalize(glm::trunc(report.point) - ScreenCentre());
    if (direction == Vec2(0.0f))
        return {0.0f, -1.0f};
    return report.inFront ? direction : -direction;
}

// On the circle. The layouts for screens too low for it draw their arrows at the inner end of a long window.
Vec2 IndicatorPosition(Vec2 aim, Vec2 direction)
{
    return aim + Scaled(kRadius * direction);
}

} // namespace

CKHudIndicators::CKHudIndicators(const CKInterface& screen)
    : quivers{{
          {ElementRow(screen, "f", 20), ElementRow(screen, "fd", 20)},
          {ElementRow(screen, "d", 10), ElementRow(screen, "dd", 10)},
          {ElementRow(screen, "fl", 6), ElementRow(screen, "fld", 6)},
          {ElementRow(screen, "bd", 10), {}},
      }}
{
}

void CKHudIndicators::BeginFrame()
{
    for (Quiver& quiver : quivers)
        quiver.reports.clear();
}

void CKHudIndicators::Take(const EdgeIndicator& indicator)
{
    Quiver& quiver = quivers[static_cast<size_t>(indicator.kind)];
    if (quiver.reports.size() < quiver.arrows.size())
        quiver.reports.push_back(indicator);
}

void CKHudIndicators::Update(Vec2 aim, float dt)
{
    blinkClock += dt;
    for (const Quiver& quiver : quivers)
        PointArrows(quiver, aim);
    if (blinkClock > kBlinkPeriod)
        blinkClock = 0.0f;
}

void CKHudIndicators::PointArrows(const Quiver& quiver, Vec2 aim) const
{
    std::ranges::for_each(quiver.arrows, &CKElement::Hide);
    std::ranges::for_each(quiver.alarmedArrows, &CKElement::Hide);

    const bool alarmPhase = blinkClock > kBlinkPeriod / 2 && !quiver.alarmedArrows.empty();
    for (size_t i = 0; i < quiver.reports.size(); ++i) {
        const EdgeIndicator& report = quiver.reports[i];
        const CKElement& arrow = (report.blinks && alarmPhase ? quiver.alarmedArrows : quiver.arrows)[i];
        const Vec2 direction = Direction(report);
        arrow.TurnTo(std::atan2(direction.x, -direction.y)); // it is drawn pointing up
        arrow.ShowCentred(IndicatorPosition(aim, direction));
    }
}
