/*
 * Picks one picture out of an icon file and turns it into RGBA rows from the top. `DecodeIcon`
 * walks the directory for the nearest width, then the first bytes of the chosen picture decide
 * between the PNG and the bitmap decoder. Records are copied as they lie in the file, which takes
 * a little-endian machine, and one that is cut off reads as zeros.
 */
#include "platform/Icon.h"

#include "platform/Image.h"

#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

constexpr int kLargestSide = 256;
constexpr int kBytesPerPixel = 4;

struct FileHeader {
    uint16_t reserved, type, count;
};

struct DirectoryEntry {
    uint8_t width, height, colors, reserved; // a side of 0 means 256
    uint16_t planes, bitsPerPixel;
    uint32_t size, offset;
};

struct BitmapHeader {
    uint32_t size;
    int32_t width, doubledHeight; // a one-bit mask of the same height follows the colours
    uint16_t planes, bitsPerPixel;
};

// All zeros if the bytes end too soon.
template <typename Record>
Record RecordAt(std::string_view bytes, size_t offset)
{
    // Copied and not cast, since an offset in the file need not be aligned for the record.
    Record record{};
    if (offset + sizeof record <= bytes.size())
        std::memcpy(&record, bytes.data() + offset, sizeof record);
    return record;
}

bool IsIconSized(int width, int height)
{
    // Also turns away negative heights, and bounds the memory that a bitmap can ask for.
    return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

std::optional<Icon> DecodePng(std::string_view bytes)
{
    const std::optional<Image> image = Image::Decode(bytes);
    if (!image || !IsIconSized(image->width, image->height))
        return std::nullopt;
    // Taken byte for byte, so `Image` must hold its pixels in the order of `rgba`.
    const auto* first = reinterpret_cast<const uint8_t*>(image->pixels.data());
    return Icon{image->width, image->height, {first, first + image->pixels.size() * kBytesPerPixel}};
}

std::optional<Icon> DecodeBitmap(std::string_view bytes)
{
    const auto header = RecordAt<BitmapHeader>(bytes, 0);
    Icon icon{header.width, header.doubledHeight / 2, {}};
    // An empty picture ends here, its header being all zeros.
    if (header.bitsPerPixel != 32 || !IsIconSized(icon.width, icon.height))
        return std::nullopt;
    const size_t rowSize = size_t(icon.width) * kBytesPerPixel;
    // A picture of 32 by 32 behind a 40-byte header needs 40 + 128 * 32 = 4136 bytes. The mask is
    // neither read nor required.
    if (header.size + rowSize * icon.height > bytes.size())
        return std::nullopt;

    // The file stores the bottom row first and each pixel as blue, green, red, alpha.
    for (int row = icon.height - 1; row >= 0; --row) {
        const std::string_view bgra = bytes.substr(header.size + rowSize * row, rowSize);
        for (size_t pixel = 0; pixel < rowSize; pixel += kBytesPerPixel)
            for (const int channel : {2, 1, 0, 3})
                icon.rgba.push_back(bgra[pixel + channel]);
    }
    return icon;
}

} // namespace

std::optional<Icon> DecodeIcon(std::string_view file, int wantedSize)
{
    std::string_view best;
    int bestMisfit = kLargestSide;
    for (int i = 0; i < RecordAt<FileHeader>(file, 0).count; ++i) {
        const auto entry = RecordAt<DirectoryEntry>(file, sizeof(FileHeader) + i * sizeof(DirectoryEntry));
        const int misfit = std::abs((entry.width ? entry.width : kLargestSide) - wantedSize);
        // On a tie the earlier entry stays: 32 and 48 both miss 40 by 8. The offset is checked
        // because `substr` throws past the end, while too large a size is merely cut.
        if (misfit < bestMisfit && entry.offset < file.size()) {
            best = file.substr(entry.offset, entry.size);
            bestMisfit = misfit;
        }
    }
    return best.starts_with("\x89PNG") ? DecodePng(best) : DecodeBitmap(best);
}

} // namespace platform
