#pragma once

#include "platform/InputState.h"

#include <deque>
#include <string_view>

namespace platform {

struct WindowMessage {
    enum class Kind {
        Activated,   // the focus is back
        Deactivated, // the focus is gone, or the window was minimised
        Resized,     // or restored; sent only while the window has the focus
        Character,
        Quit,
    };

    Kind kind;
    int character = 0; // Latin-1; Backspace, Enter and Esc are 8, 13 and 27
};

// Sorts the system's events into the state of the input devices and a short queue of messages. The window
// counts as having the focus when it opens; while it has not, keys and mouse are somebody else's.
class WindowEvents {
public:
    // Takes in every event that is waiting, and never waits for one.
    void Poll();

    // The oldest message not yet taken.
    std::optional<WindowMessage> TakeMessage();

    InputState input;

private:
    void OnWindowChange(int change);
    void OnKeyDown(int key);
    void OnText(std::string_view utf8);
    void SetFocus(bool hasFocus);
    void QueueCharacter(int character);

    std::deque<WindowMessage> messages;
    bool focused = true;
};

} // namespace platform
