#include "tests/support/Headless.h"

#include <SDL.h>

#include <cstdlib>

void GoHeadless()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "wave", 1); // which does not open without a file to write to
    setenv(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1", 1);
    // Not the game pad on the developer's desk: only devices without a maker, as virtual ones are.
    setenv(SDL_HINT_JOYSTICK_HIDAPI, "0", 1);
    setenv(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT, "0x0000/0x0000", 1);
}

#ifdef __SANITIZE_ADDRESS__
// A graphics driver keeps memory for as long as it is loaded. Unloaded with its last window, it would leave
// that behind for the leak check to blame on us.
extern "C" int dlclose(void*) noexcept
{
    return 0;
}

// SDL leaves the desktop bus library running when it shuts down.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1\n";
}

// Or that would be announced in every log.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif
