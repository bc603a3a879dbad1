/*
 * Takes a counted hold on SDL's video subsystem, and returns only one that succeeded.
 */
#include "platform/DisplayConnection.h"

#include <SDL.h>

namespace platform {

DisplayConnection::DisplayConnection() : open(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}

DisplayConnection::~DisplayConnection()
{
    if (open)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace platform
