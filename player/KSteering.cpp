/*
 * Turns posted stick moves into yaw and pitch for one frame. Steer reads the moves first, keeps
 * the latest deflection as a rate for later frames, and then returns either that rate times the
 * step or the frame's direct movement.
 */
#include "player/KSteering.h"

#include "Korvel/core/KGlobals.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/input/KInput.h"
#include "Korvel/messages/KInputMessages.h"
#include "Korvel/render/KGraphics.h"

#include <utility>

namespace {

constexpr float kFullTurnRate = 16.0f / 9.0f; // radians a second
constexpr float kTurnPerPixel = 0.0075f;

// The stick's y grows towards the player, or down the screen.
Turn TurnFor(const Vec2& movement)
{
    const Vec2 scaled = settings.viewRange > kNoZoom ? movement * 0.5f : movement;
    return {scaled.x, settings.invert ? scaled.y : -scaled.y};
}

} // namespace

void CKSteering::Restart()
{
    rate = {};
    skipSteering = true;
}

Turn CKSteering::Steer(float step)
{
    Turn direct;
    const bool skip = std::exchange(skipSteering, false);
    if (settings.gamePlaying && !skip) {
        for (const StickMove& move : StickMove::Posted()) {
            rate = TurnFor(move.deflection * kFullTurnRate);
            direct = TurnFor(Vec2(move.raw) * kTurnPerPixel);
        }
    }

    // The moves have been read by now, so a stick that is moved during a pause has its new rate
    // when the pause ends.
    if (timeScale == 0.0f)
        return {};
    if (settings.simpleControls && !joystickSteering)
        return direct;
    return {rate.yaw * step, rate.pitch * step};
}

bool IsPlayerInControl()
{
    return settings.gamePlaying && timeScale != 0.0f;
}
