#pragma once

#include "tests/support/Screenshot.h"

#include <string_view>

// How an element of a 1024 x 768 layout looks and where it stands, taken from the baked files. With it a test
// that has only the screen's pixels can tell which screen is up and what the pointer is on.
class ControlArt {
public:
    enum class Look { Normal, Lit };

    // Throws if the layout has no such element.
    ControlArt(std::string_view layout, std::string_view name, Look look = Look::Normal);

    bool IsOn(const Screenshot& screen) const;

    glm::ivec2 Centre() const { return position + size / 2; }

private:
    glm::ivec2 position;
    glm::ivec2 size;
    glm::ivec2 origin; // in the atlas
    platform::Image atlas;
};
