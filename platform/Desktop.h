#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace platform {

// The main display, in the units that windows are measured in. Without a display everything is empty.
struct Desktop {
    static Desktop Query();

    glm::ivec2 size{0};
    std::vector<glm::ivec2> modes; // in no order; a size comes once for each refresh rate
};

} // namespace platform
