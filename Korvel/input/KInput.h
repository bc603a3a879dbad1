#pragma once

#include "Korvel/core/KStatus.h"
#include "platform/InputState.h"
#include "platform/Joystick.h"

#include <map>
#include <string>

// This frame's stick messages come from the joystick rather than the mouse. Only `CKInput` writes it.
inline bool joystickSteering = false;

// Turns the keyboard, the mouse and a joystick into messages, once a frame and before anything else updates.
// Keys act through the action map. The mouse moves the cursor and, unless the player's ship has switched to
// the joystick, also steers: it pushes a virtual stick about the middle half of the screen, and its buttons
// fire and raise the shield.
class CKInput {
public:
    // Looks for a joystick if the settings want one. `devices` must last until `Release`.
    void Init(platform::InputState& devices);
    void Release();

    // Each line of the file is "action;description;key name".
    Status LoadActions(std::string_view path);

    void Update();

    // In pixels from the top left of the screen.
    glm::ivec2 Cursor() const { return cursor; }

private:
    enum class Steering { Mouse, Joystick };

    void ReadSteeringSwitch();
    void PostJoystick();
    // Gives the step that the cursor was moved by.
    glm::ivec2 MoveWithMouse(glm::ivec2 motion);
    void MoveCursor(glm::ivec2 step);
    void PostMouseButtons();
    void PostVirtualStick(glm::ivec2 step) const;
    void PostKeys();

    platform::InputState* devices = nullptr;
    std::unique_ptr<platform::Joystick> joystick;
    std::map<std::string, std::optional<platform::KeyCode>> actions;
    Steering steering = Steering::Mouse;
    glm::ivec2 cursor{0};
    glm::ivec2 virtualStick{0}; // in screen pixels
};
