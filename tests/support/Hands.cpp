/*
 * Builds SDL events by hand and pushes them onto SDL's queue. Taps and clicks are a press followed
 * at once by a release, and every pushed event goes through `Push`, which throws if SDL doesn't
 * take it. `VirtualJoystick` goes another way: it sets the state of a virtual device, from which
 * SDL makes the events when it updates its joysticks.
 */
#include "tests/support/Hands.h"

#include "Korvel/core/KSettings.h"

#include <SDL.h>

#include <stdexcept>

namespace hands {

namespace {

void Push(SDL_Event event)
{
    // SDL returns 0 for an event that a filter dropped and a negative number for an error; both
    // throw, so no input is lost silently.
    if (SDL_PushEvent(&event) != 1)
        throw std::runtime_error(SDL_GetError());
}

void PushKey(SDL_Scancode key, bool pressed)
{
    SDL_KeyboardEvent event{};
    event.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
    event.state = pressed;
    event.keysym.scancode = key;
    // A real key event carries both codes, so the keycode is looked up in the current layout.
    event.keysym.sym = SDL_GetKeyFromScancode(key);
    Push({.key = event});
}

void PushButton(MouseButton button, bool pressed)
{
    SDL_MouseButtonEvent event{};
    event.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.state = pressed;
    event.button = static_cast<Uint8>(button);
    Push({.button = event});
}

} // namespace

void PressKey(SDL_Scancode key)
{
    PushKey(key, true);
}

void ReleaseKey(SDL_Scancode key)
{
    PushKey(key, false);
}

void TapKey(SDL_Scancode key)
{
    PressKey(key);
    ReleaseKey(key);
}

void Type(std::string_view text)
{
    while (!text.empty()) {
        SDL_TextInputEvent event{};
        event.type = SDL_TEXTINPUT;
        // An event holds 32 bytes with the closing zero. SDL copies as many whole characters as
        // fit and returns their bytes, so 40 ASCII letters go out as 31 and then 9, and no UTF-8
        // character is split.
        text.remove_prefix(SDL_utf8strlcpy(event.text, std::string(text).c_str(), sizeof event.text));
        Push({.text = event});
    }
}

void MoveMouse(glm::ivec2 counts)
{
    SDL_MouseMotionEvent event{};
    event.type = SDL_MOUSEMOTION;
    event.xrel = counts.x;
    event.yrel = counts.y;
    Push({.motion = event});
}

void MoveCursor(glm::ivec2 from, glm::ivec2 to)
{
    // Undoes the game's multiplication. At a mouse speed of 2, a move of 100 pixels takes 33
    // counts and lands on 99.
    MoveMouse(glm::round(Vec2(to - from) / (settings.mouseSpeed + 1.0f)));
}

void PressMouse(MouseButton button)
{
    PushButton(button, true);
}

void ReleaseMouse(MouseButton button)
{
    PushButton(button, false);
}

void Click(MouseButton button)
{
    PressMouse(button);
    ReleaseMouse(button);
}

void ChangeWindow(SDL_WindowEventID change)
{
    SDL_WindowEvent event{};
    event.type = SDL_WINDOWEVENT;
    event.event = change;
    Push({.window = event});
}

void CloseWindow()
{
    Push({.type = SDL_QUIT});
}

VirtualJoystick::VirtualJoystick()
{
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_FLIGHT_STICK, 2, 4, 0);
    device = SDL_JoystickOpen(index);
    // A failed attach gives a negative index, which can't be opened either, so this check covers
    // both calls.
    if (!device)
        throw std::runtime_error(SDL_GetError());
    SDL_JoystickUpdate(); // SDL takes an axis's first value for its resting place
}

VirtualJoystick::~VirtualJoystick()
{
    // Undoes the constructor in reverse: the handle goes before the device, and the device before
    // the subsystem.
    SDL_JoystickClose(device);
    SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void VirtualJoystick::Tilt(glm::vec2 tilt)
{
    // Clamping keeps the product within 16 bits: 0.5 becomes 16383, and 1 or more becomes 32767.
    // The new position shows at SDL's next joystick update, which is not asked for here.
    for (int axis = 0; axis < 2; ++axis)
        SDL_JoystickSetVirtualAxis(device, axis,
                                   Sint16(glm::clamp(tilt[axis], -1.0f, 1.0f) * SDL_MAX_SINT16));
}

void VirtualJoystick::SetButton(int button, bool pressed)
{
    SDL_JoystickSetVirtualButton(device, button, pressed);
    SDL_JoystickUpdate();
}

} // namespace hands
