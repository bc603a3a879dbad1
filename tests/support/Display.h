#pragma once

#include "tests/support/Screenshot.h"

#include <memory>

namespace platform {
class Window;
}

// A window that needs no display. It throws, which fails the test, if there is no OpenGL.
std::unique_ptr<platform::Window> OpenOffscreenWindow(int width, int height);

// Runs the renderer on such a window for as long as it lives. Set up a `Sandbox` and the graphics settings
// first; the screen size and interface scale are written here.
class Display {
public:
    explicit Display(int width = 1024, int height = 768);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    // While frames are dropped `RenderFrame` draws nothing, so a long simulation runs at full speed.
    void DropFrames(bool drop) const;

    // Draws what has been submitted, even while frames are dropped.
    Screenshot Render() const;

private:
    std::unique_ptr<platform::Window> window;
};
