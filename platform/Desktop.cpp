/*
 * Asks SDL for the size and modes of display 0, connected only while it asks.
 */
#include "platform/Desktop.h"

#include "platform/DisplayConnection.h"

#include <SDL.h>

namespace platform {

Desktop Desktop::Query()
{
    Desktop desktop;
    const DisplayConnection display;
    if (!display.IsOpen())
        return desktop;

    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0)
        desktop.size = {mode.w, mode.h};
    // A mode that cannot be read is left out, without ending the list.
    for (int index = 0; index < SDL_GetNumDisplayModes(0); ++index)
        if (SDL_GetDisplayMode(0, index, &mode) == 0)
            desktop.modes.emplace_back(mode.w, mode.h);
    return desktop;
}

} // namespace platform
