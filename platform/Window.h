#pragma once

#include "platform/WindowEvents.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace platform {

// A window with its OpenGL 3.3 context, which is current until another window is opened. The game has one.
class Window {
public:
    enum class Border { Resizable, Fixed, None };

    struct Options {
        std::string title;
        int width = 0;
        int height = 0;
        bool fullScreen = false; // covers the desktop at the desktop's own mode
        Border border = Border::Resizable;
    };

    // Null, with the reason in `error`, if there is no display or no OpenGL 3.3.
    static std::unique_ptr<Window> Open(const Options& options, std::string& error);
    ~Window();

    // In real pixels, which a resized, full-screen or high-density window has more or fewer of than it was
    // opened with.
    glm::ivec2 DrawableSize() const;

    // Shows what has been drawn, without waiting for the display.
    void Swap();

    // The longest side, in pixels, that the device behind the window can draw.
    int LongestDrawableSide() const;

    // From an ".ico" file. One that is missing or cannot be read changes nothing.
    void SetIcon(std::string_view path);

    // A captured mouse has no pointer, cannot leave the window and moves without meeting an edge.
    void CaptureMouse(bool captured);

    WindowEvents events;

private:
    struct Native;

    explicit Window(std::unique_ptr<Native> native);

    std::unique_ptr<Native> native;
};

} // namespace platform
