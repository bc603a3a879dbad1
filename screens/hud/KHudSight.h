#pragma once

#include "screens/hud/KHudPart.h"

// The aim point and what sits on it: the frame, one of two crosshairs, and the guns' ring, which jumps to a
// ship in the line of fire and spins faster there.
class CKHudSight {
public:
    explicit CKHudSight(const CKInterface& screen);

    void BeginFrame() { underAim.reset(); }
    void Take(const AimPoint& message) { aim = Scaled(message.point); }
    void Take(const TargetBox& box) { underAim = Scaled(box.centre); }
    void SwapCrosshair() { longRange = !longRange; }
    void Update() const;

    // Scaled; the middle of the screen until the ship has said otherwise.
    Vec2 Aim() const { return aim; }

private:
    CKElement frame;
    CKElement crosshair;
    CKElement longRangeCrosshair;
    CKElement ring;

    Vec2 aim = Scaled(ScreenCentre());
    std::optional<Vec2> underAim;
    bool longRange = false;
};
