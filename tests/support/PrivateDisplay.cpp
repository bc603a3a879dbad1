/*
 * Runs an Xvfb server as a child process and points this process's environment at it until
 * destruction. The constructor blocks until the server reports its display number through a pipe.
 * Captures and xdotool commands then find the server through `DISPLAY`.
 */
#include "tests/support/PrivateDisplay.h"

#include "tests/support/Headless.h"

#include <X11/Xutil.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

PrivateDisplay::PrivateDisplay()
{
    // The server picks a free display number, and writes it to this pipe once it is ready for clients.
    int ready[2];
    if (pipe(ready) != 0)
        throw std::runtime_error("no pipe");
    // Made before the fork, so the child has only to start the program.
    const std::string writeEnd = std::to_string(ready[1]);
    server = fork();
    if (server == 0) {
        // The server gets SIGTERM if its parent dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
               "tcp", "-noreset", nullptr);
        // Reached only if Xvfb can't be run; `_exit` skips the exit handlers copied from the
        // parent.
        _exit(EXIT_FAILURE);
    }
    // With this copy open, the read below would never see the end of the pipe if the server died,
    // and would wait forever.
    close(ready[1]);

    std::string display = ":";
    for (char digit; read(ready[0], &digit, 1) == 1 && digit != '\n';)
        display += digit;
    close(ready[0]);
    if (display == ":")
        throw std::runtime_error("Xvfb did not start");

    GoHeadless();
    setenv("DISPLAY", display.c_str(), 1);
    // Must follow `GoHeadless`, which sets the offscreen driver.
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

PrivateDisplay::~PrivateDisplay()
{
    kill(server, SIGTERM);
    // Collects the ended child, which would otherwise stay as a zombie.
    waitpid(server, nullptr, 0);
    unsetenv("DISPLAY");
    GoHeadless();
}

bool PrivateDisplay::Xdotool(const std::string& arguments) const
{
    return std::system(("xdotool " + arguments).c_str()) == 0;
}

Screenshot PrivateDisplay::Capture(glm::ivec2 size) const
{
    Display* connection = XOpenDisplay(nullptr);
    if (!connection)
        throw std::runtime_error("the display is gone");
    // Centres the area, which must fit on the screen: 640x480 on 1280x1024 starts at 320, 272.
    const glm::ivec2 corner =
        (glm::ivec2(DisplayWidth(connection, 0), DisplayHeight(connection, 0)) - size) / 2;
    XImage* shown = XGetImage(connection, DefaultRootWindow(connection), corner.x, corner.y, size.x, size.y,
                              AllPlanes, ZPixmap);

    platform::Image image{size.x, size.y, {}};
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            // At this depth a pixel is 0xRRGGBB, so 0x102030 becomes 16, 32, 48.
            const unsigned long rgb = XGetPixel(shown, x, y);
            image.pixels.push_back({uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255});
        }
    XDestroyImage(shown);
    XCloseDisplay(connection);
    return Screenshot(std::move(image));
}
