/*
 * Turns picture files into four-byte pixels, shrinks them and packs them into DXT5 blocks.
 * Decoding checks the file, then the size its header announces, and only then unpacks the pixels.
 * Where a picture runs out of rows, shrinking and packing both rely on At to repeat the last one.
 */
#include "platform/Image.h"

#include "platform/ImageCheck.h"

#include <stb_dxt.h>
#include <stb_image.h>

#include <algorithm>
#include <array>
#include <limits>

namespace platform {
namespace {

constexpr int kMaxSide = 8192;
constexpr int kMaxPixels = 4096 * 4096;

} // namespace

std::optional<Image> Image::Decode(std::string_view file)
{
    if (file.size() > std::numeric_limits<int>::max() || !IsSafeToDecode(file))
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
    const int size = static_cast<int>(file.size());

    Image image;
    if (!stbi_info_from_memory(bytes, size, &image.width, &image.height, nullptr))
        return std::nullopt;
    // The sides come first because their product is an int: 8192 * 8192 still fits, larger ones
    // might not. 8192 x 2048 just passes.
    if (std::min(image.width, image.height) < 1 || std::max(image.width, image.height) > kMaxSide ||
        image.width * image.height > kMaxPixels)
        return std::nullopt;

    // Four channels are asked for whatever the file holds, to match the layout of Rgba.
    stbi_uc* decoded =
        stbi_load_from_memory(bytes, size, &image.width, &image.height, nullptr, STBI_rgb_alpha);
    if (!decoded)
        return std::nullopt;
    const auto* first = reinterpret_cast<const Rgba*>(decoded);
    image.pixels.assign(first, first + image.width * image.height);
    stbi_image_free(decoded);
    return image;
}

Image Image::Halved() const
{
    // An odd last column or row is dropped: 5 x 3 becomes 2 x 1. A side of 1 stays 1, so 1 x 1
    // yields itself again.
    Image half{std::max(width / 2, 1), std::max(height / 2, 1), {}};
    half.pixels.resize(size_t(half.width) * half.height);
    Rgba* out = half.pixels.data();
    // At clamps the rows, but `upper` and `lower` step along a row unchecked.
    const int right = width > 1 ? 1 : 0;
    for (int y = 0; y < half.height; ++y) {
        const Rgba* upper = &At(0, 2 * y);
        const Rgba* lower = &At(0, 2 * y + 1);
        for (int x = 0; x < half.width; ++x, upper += 2, lower += 2) {
            const auto mean = [&](uint8_t Rgba::*channel) {
                return uint8_t(
                    (upper->*channel + upper[right].*channel + lower->*channel + lower[right].*channel + 2) /
                    4);
            };
            *out++ = {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
        }
    }
    return half;
}

std::vector<uint8_t> Image::CompressDxt5() const
{
    constexpr int kBlockSide = 4;
    constexpr int kBlockBytes = 16;
    std::vector<uint8_t> blocks;
    for (int top = 0; top < height; top += kBlockSide)
        for (int left = 0; left < width; left += kBlockSide) {
            // With a width of 6, the second block wants columns 4 to 7 and gets 4, 5, 5, 5.
            std::array<Rgba, kBlockSide * kBlockSide> block;
            for (int i = 0; i < kBlockSide * kBlockSide; ++i)
                block[i] = At(left + i % kBlockSide, top + i / kBlockSide);
            // Growing may move the blocks, so the address is taken afterwards.
            blocks.resize(blocks.size() + kBlockBytes);
            stb_compress_dxt_block(&blocks[blocks.size() - kBlockBytes],
                                   reinterpret_cast<const uint8_t*>(block.data()),
                                   /*alpha=*/1, STB_DXT_NORMAL);
        }
    return blocks;
}

} // namespace platform
