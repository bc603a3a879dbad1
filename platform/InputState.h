#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <optional>

union SDL_Event;

namespace platform {

// A key's place on the keyboard, whatever is printed on it: its PC scan code, with the top bit set for the
// extended keys. No key has the code 0.
using KeyCode = uint8_t;

// A key or button that remembers what happened to it between two looks. Each look reports one change, so a
// tap shorter than a frame is a press in one frame and a release in the next.
class Button {
public:
    void Set(bool pressed);

    // True for a press, false for a release, nothing if there is no news.
    std::optional<bool> TakeChange();

    // Keeps only the difference between the last look and now.
    void ForgetTaps() { untaken %= 2; }

private:
    bool down = false;
    int untaken = 0;
};

// What the keyboard, the mouse and the joystick's buttons have done. The window fills it; its reader takes
// things out.
struct InputState {
    // Ignores events that are not about these devices.
    void Apply(const SDL_Event& event);
    // For when the window loses the focus, and will not hear of the releases.
    void ReleaseKeysAndMouse();

    std::array<Button, 256> keys;       // by KeyCode
    std::array<Button, 3> mouseButtons; // left, right, middle
    std::array<Button, 4> joystickButtons;
    glm::ivec2 mouseMotion{0}; // summed; right and down are positive
};

} // namespace platform
