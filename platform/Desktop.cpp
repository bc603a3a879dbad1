#include "platform/Desktop.h"

#include <SDL.h>

namespace platform {

Desktop Desktop::Query()
{
    Desktop desktop;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return desktop;

    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0)
        desktop.size = {mode.w, mode.h};
    for (int index = 0; index < SDL_GetNumDisplayModes(0); ++index)
        if (SDL_GetDisplayMode(0, index, &mode) == 0)
            desktop.modes.emplace_back(mode.w, mode.h);

    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return desktop;
}

} // namespace platform
