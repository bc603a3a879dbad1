#pragma once

#include "tests/support/Screenshot.h"

#include <sys/types.h>

#include <string>

// An X server of this test's own (Xvfb, with no window manager). While it lives, windows of this process and
// of the programs it starts open there.
class PrivateDisplay {
public:
    PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;
    ~PrivateDisplay();

    // Works the display's keyboard and mouse: Xdotool("key space"). False if that failed.
    bool Xdotool(const std::string& arguments) const;

    // What the middle of the screen shows now, without the pointer.
    Screenshot Capture(glm::ivec2 size) const;

private:
    pid_t server;
};
