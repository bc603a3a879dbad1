#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

struct Samples {
    int channels = 0; // 1 or 2, interleaved
    int frequency = 0;
    std::vector<int16_t> values;
};

// Decodes a loose WAVE or MP3 file whole. A file that is cut short gives the samples it has; one that has
// none gives nothing.
std::optional<Samples> DecodeSoundFile(std::string_view path);

// Looks no further than the file's header.
bool IsSoundFile(std::string_view path);

} // namespace platform
