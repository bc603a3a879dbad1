/*
 * Places the frame, the chosen crosshair and the ring around the aim point stored by Take.
 */
#include "screens/hud/KHudSight.h"

namespace {

constexpr float kFrameTop = 256.0f; // above the aim point
constexpr float kIdleSpin = 1.0f;
constexpr float kOnTargetSpin = 3.0f;

} // namespace

CKHudSight::CKHudSight(const CKInterface& screen)
    : frame(screen, "hud"), crosshair(screen, "target"), longRangeCrosshair(screen, "target2x"),
      ring(screen, "targ")
{
}

void CKHudSight::Update() const
{
    frame.Place(aim - Vec2(frame.HalfSize().x, kFrameTop * InterfaceScale().y));

    (longRange ? longRangeCrosshair : crosshair).ShowCentred(aim);
    (longRange ? crosshair : longRangeCrosshair).Hide();

    ring.Spin(underAim ? kOnTargetSpin : kIdleSpin);
    // Without a target box since BeginFrame, underAim is empty and the ring returns to the aim
    // point.
    ring.Centre(underAim.value_or(aim));
}
