#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

struct Icon {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // rows from the top
};

// Of the pictures in an ".ico" file, the one whose width is nearest to `wantedSize`. It must be stored as PNG
// or as a 32-bit bitmap.
std::optional<Icon> DecodeIcon(std::string_view file, int wantedSize);

} // namespace platform
