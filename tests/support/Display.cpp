/*
 * Opens a hidden window and runs the shared `renderer` on it. The constructor writes the screen
 * size and scale into `settings` before it starts the renderer, and the destructor shuts the
 * renderer down while the window still exists. Dropping frames works by marking the graphics
 * device as lost.
 */
#include "tests/support/Display.h"

#include "Korvel/core/KSettings.h"
#include "Korvel/render/KGraphics.h"
#include "platform/GraphicsDevice.h"
#include "platform/Window.h"
#include "tests/support/Headless.h"

#include <stdexcept>

std::unique_ptr<platform::Window> OpenOffscreenWindow(int width, int height)
{
    GoHeadless();
    std::string error;
    auto window = platform::Window::Open({.title = "test", .width = width, .height = height}, error);
    if (!window)
        throw std::runtime_error("can't open a window: " + error);
    return window;
}

Display::Display(int width, int height) : window(OpenOffscreenWindow(width, height))
{
    settings.screenWidth = width;
    settings.screenHeight = height;
    // The width decides for both axes: 1280x1024 gives 1.25 and about 1.33, while 1024x768 gives 1
    // and 1.
    settings.interfaceScaleX = width > 1024 ? width / 1024.0f : 1.0f;
    settings.interfaceScaleY = width > 1024 ? height / 768.0f : 1.0f;
    if (Failed(renderer.Init(*window)))
        throw std::runtime_error("can't start the renderer");
}

Display::~Display()
{
    renderer.Shutdown();
}

void Display::DropFrames(bool drop) const
{
    renderer.Device()->SetLost(drop);
}

Screenshot Display::Render() const
{
    // The earlier state is put back after the frame, so a simulation that drops frames goes on
    // dropping them.
    const bool dropping = renderer.Device()->IsLost();
    DropFrames(false);
    renderer.RenderFrame();
    DropFrames(dropping);
    // A default `Screenshot` reads the back buffer, so it must be made after the frame is drawn.
    return {};
}
