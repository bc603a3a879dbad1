#pragma once

// A player's hands. Everything here goes into SDL's event queue, exactly where a real device's events would,
// and is seen in the next frame. A window must be open.

#include <SDL_events.h>
#include <SDL_joystick.h>
#include <glm/vec2.hpp>

#include <string_view>

namespace hands {

enum class MouseButton { Left = SDL_BUTTON_LEFT, Right = SDL_BUTTON_RIGHT, Middle = SDL_BUTTON_MIDDLE };

// Backspace, Enter and Esc also type their character.
void PressKey(SDL_Scancode key);
void ReleaseKey(SDL_Scancode key);
// The game sees the press in one frame and the release in the next.
void TapKey(SDL_Scancode key);

// UTF-8. The game takes one character a frame.
void Type(std::string_view text);

// In the mouse's own counts, which the game multiplies by `settings.mouseSpeed` + 1.
void MoveMouse(glm::ivec2 counts);
// Moves the cursor from where it stands to the pixel, as nearly as the mouse speed allows.
void MoveCursor(glm::ivec2 from, glm::ivec2 to);
void PressMouse(MouseButton button = MouseButton::Left);
void ReleaseMouse(MouseButton button = MouseButton::Left);
// Two frames, like a tap.
void Click(MouseButton button = MouseButton::Left);

void ChangeWindow(SDL_WindowEventID change);
void CloseWindow();

// A joystick with two axes and four buttons, plugged in while this lives. Make it before the application
// starts, which is when the game looks for one.
class VirtualJoystick {
public:
    VirtualJoystick();
    VirtualJoystick(const VirtualJoystick&) = delete;
    VirtualJoystick& operator=(const VirtualJoystick&) = delete;
    ~VirtualJoystick();

    // -1 to 1 of the stick's travel; right and back are positive.
    void Tilt(glm::vec2 tilt);
    void SetButton(int button, bool pressed);

private:
    int index;
    SDL_Joystick* device;
};

} // namespace hands
