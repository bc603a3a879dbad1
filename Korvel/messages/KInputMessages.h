#pragma once

// What the window and the input devices report, before anything else updates.

#include "Korvel/messages/KRecord.h"

// A typed character. Backspace, Enter and Esc are 8, 13 and 27.
struct TypedCharacter {
    void Post() const;
    static std::optional<TypedCharacter> Read(const CKMessage& message);
    static auto Posted() { return Records<TypedCharacter>("interface"); }

    int code;
};

// A key or button that is bound to an action ("fire", "shields", "esc") went down or up.
struct ActionKey {
    void Post() const;
    static std::optional<ActionKey> Read(const CKMessage& message);
    static auto Posted() { return Records<ActionKey>("keyboard"); }

    std::string_view action;
    bool pressed;
};

// The pointer moved, or a mouse button went down or up where it stands.
struct MouseEvent {
    enum class Kind { Move, Down, Up };

    void Post() const;
    static std::optional<MouseEvent> Read(const CKMessage& message);
    static auto Posted() { return Records<MouseEvent>("mouse"); }

    Kind kind;
    glm::ivec2 cursor;
    int button = 0; // 0 left, 1 right, 2 middle
};

// Where the stick stands: the real one, or the one that the mouse drives.
struct StickMove {
    void Post() const;
    static std::optional<StickMove> Read(const CKMessage& message);
    static auto Posted() { return Records<StickMove>("joystick"); }

    Vec2 deflection; // -1..1
    glm::ivec2 raw;  // the axes in -1000..1000, or this frame's mouse movement
};

// The player's ship chooses between joystick and mouse steering.
struct JoystickSwitch {
    void Post() const;
    static std::optional<JoystickSwitch> Read(const CKMessage& message);
    static auto Posted() { return Records<JoystickSwitch>("input"); }

    bool enabled;
};
