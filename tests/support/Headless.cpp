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

// The first option keeps the suppression above out of every log.
//
// The second stops the leak checker from following each thread's blocks of thread-local storage for the
// libraries loaded at run time, as it learns of them. It guesses where such a block begins from how an older
// C library laid them out: a block that happens to sit 16 bytes past a page boundary is taken for one with a
// header, and what the allocator keeps in front of it is read as the start and size of the memory to scan, so
// that the checker reads from near address zero and dies at the process's end without checking anything.
// Whether that happens depends only on where the allocations of a run fall. With the interception off the
// checker still finds those blocks, as allocations reachable from each thread's own storage.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0:intercept_tls_get_addr=0";
}
#endif
