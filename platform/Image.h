#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Rgba&) const = default;
};

// A picture in memory, row by row from the top left.
struct Image {
    // The contents of a TGA, PNG or JPEG file. Nothing if it is broken, cut short or absurdly large.
    static std::optional<Image> Decode(std::string_view file);

    // Beyond the right and bottom edges the last pixel repeats.
    const Rgba& At(int x, int y) const
    {
        return pixels[size_t(y < height ? y : height - 1) * width + (x < width ? x : width - 1)];
    }

    // The next mip level.
    Image Halved() const;

    // Sixteen bytes for each block of 4 x 4 pixels.
    std::vector<uint8_t> CompressDxt5() const;

    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
};

} // namespace platform
