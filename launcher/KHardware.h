#pragma once

#include "Korvel/core/KSettings.h"

#include <compare>
#include <vector>

namespace platform {
struct Desktop;
}

// Ordered as the resolution list shows them.
struct CKDisplayMode {
    int bitsPerPixel = 0;
    int width = 0;
    int height = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): the 0 that the check sees is the compiler's own
    auto operator<=>(const CKDisplayMode&) const = default;
};

// What this machine can do, as far as the options depend on it.
struct CKHardware {
    CKAvailable available;
    int qualityLevels = 0; // of antialiasing
    int maxAnisotropy = 1;
    std::vector<CKDisplayMode> displayModes;
};

// Asks the device behind the open window, the display and the game controllers, and switches off the
// settings that they cannot honour.
CKHardware ProbeHardware();

// Every size of at least 800 x 600 once in each depth. The game scales its picture to the window, so the two
// sizes that the screens are laid out for need only fit the desktop.
std::vector<CKDisplayMode> ListDisplayModes(const platform::Desktop& desktop);
