/*
 * Gathers what the graphics device, the desktop and the joystick offer into one `CKHardware`, and
 * records the available features in `settings` too. The display modes are the desktop's own plus
 * the layout sizes that fit, each in two depths.
 */
#include "launcher/KHardware.h"

#include "platform/Desktop.h"
#include "platform/GraphicsDevice.h"
#include "platform/Joystick.h"

#include <algorithm>

namespace {

constexpr glm::ivec2 kSmallestMode{800, 600};
constexpr glm::ivec2 kLayoutModes[]{kSmallestMode, {1024, 768}};

bool FitsInto(glm::ivec2 size, glm::ivec2 room)
{
    return size.x <= room.x && size.y <= room.y;
}

} // namespace

CKHardware ProbeHardware()
{
    const platform::GraphicsDevice::Capabilities device = platform::GraphicsDevice::Probe();
    settings.available = {.fsaa = device.antialiasingLevels > 0,
                          .bloom = device.shaders,
                          .dxt5 = device.dxt5,
                          .joystick = platform::Joystick::OpenFirst() != nullptr};
    settings.DropUnavailable();
    return {settings.available, device.antialiasingLevels, device.maxAnisotropy,
            ListDisplayModes(platform::Desktop::Query())};
}

std::vector<CKDisplayMode> ListDisplayModes(const platform::Desktop& desktop)
{
    std::vector<glm::ivec2> sizes = desktop.modes;
    for (const glm::ivec2 size : kLayoutModes)
        if (FitsInto(size, desktop.size))
            sizes.push_back(size);

    std::vector<CKDisplayMode> modes;
    for (const glm::ivec2 size : sizes)
        if (FitsInto(kSmallestMode, size))
            for (const int bits : {16, 32})
                modes.push_back({bits, size.x, size.y});
    // Sorting brings equal modes together, as `std::unique` needs. Depth counts first, then width,
    // so all 16 bit modes precede the 32 bit ones and the first entry is the smallest 16 bit mode.
    std::ranges::sort(modes);
    modes.erase(std::unique(modes.begin(), modes.end()), modes.end());
    return modes;
}
