#include "platform/ImageCheck.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <numeric>

namespace platform {
namespace {

// The decoder makes up what a short TGA file lacks, so the pixels are counted first.
bool IsWholeTga(std::string_view file)
{
    constexpr size_t kHeaderSize = 18;
    if (file.size() < kHeaderSize)
        return false;
    const auto byte = [&](size_t at) -> size_t { return static_cast<uint8_t>(file[at]); };
    const auto word = [&](size_t at) { return byte(at) | byte(at + 1) << 8; };
    const size_t paletteCount = byte(1);
    if (paletteCount > 1)
        return false;

    const bool runLengthCoded = byte(2) & 8;
    const size_t pixelSize = (byte(16) + 7) / 8;
    size_t pixelsLeft = word(12) * word(14);
    size_t at = kHeaderSize + byte(0) + paletteCount * word(5) * ((byte(7) + 7) / 8);
    if (!runLengthCoded)
        return at + pixelsLeft * pixelSize <= file.size();

    while (pixelsLeft > 0 && at < file.size()) {
        const size_t count = std::min((byte(at) & 0x7F) + 1, pixelsLeft);
        const bool repeated = byte(at) & 0x80;
        at += 1 + (repeated ? 1 : count) * pixelSize;
        pixelsLeft -= count;
    }
    return pixelsLeft == 0 && at <= file.size();
}

size_t BigEndian(std::string_view bytes)
{
    size_t value = 0;
    for (const uint8_t byte : bytes)
        value = value << 8 | byte;
    return value;
}

// The decoder makes room for a chunk before it looks whether the file holds that much.
bool IsWholePng(std::string_view file)
{
    constexpr size_t kSignatureSize = 8;
    constexpr size_t kChunkFrame = 12; // length, type and checksum
    for (size_t at = kSignatureSize; at + kChunkFrame <= file.size();
         at += kChunkFrame + BigEndian(file.substr(at, 4)))
        if (file.substr(at + 4, 4) == "IEND")
            return true;
    return false;
}

// A JPEG file's Huffman tables, by the byte that names one: its class in the upper half, its number below.
using HuffmanTables = std::bitset<256>;

// The decoder writes as many codes as a table claims, and has room for 256.
bool DefineTables(std::string_view segment, HuffmanTables& defined)
{
    constexpr size_t kHeadSize = 17; // the name, and how many codes there are of each length
    while (segment.size() >= kHeadSize) {
        const size_t codes = std::accumulate(segment.begin() + 1, segment.begin() + kHeadSize, size_t{0},
                                             [](size_t sum, uint8_t count) { return sum + count; });
        if (codes > 256 || kHeadSize + codes > segment.size())
            return false;
        defined.set(uint8_t(segment.front()));
        segment.remove_prefix(kHeadSize + codes);
    }
    return segment.empty();
}

// The decoder follows whatever a table holds, even one that was never filled.
bool HasItsTables(std::string_view scan, bool progressive, const HuffmanTables& defined)
{
    const size_t components = BigEndian(scan.substr(0, 1));
    if (scan.size() != 2 * components + 4)
        return false;
    // A progressive scan brings either the first coefficient or later ones, and refines the first without a
    // table.
    const bool needsAc = !progressive || scan[scan.size() - 3] != 0;
    const bool needsDc = !progressive || (!needsAc && uint8_t(scan.back()) >> 4 == 0);
    for (size_t i = 1; i <= components; ++i) {
        const uint8_t numbers = scan[2 * i];
        if ((needsDc && !defined[numbers >> 4]) || (needsAc && !defined[0x10 | (numbers & 0x0F)]))
            return false;
    }
    return true;
}

// From marker to marker, up to the one that ends the picture.
bool IsWholeJpeg(std::string_view file)
{
    enum Marker : uint8_t {
        Stuffing = 0x00,
        ProgressiveFrame = 0xC2,
        Tables = 0xC4,
        FirstRestart = 0xD0,
        Start = 0xD8,
        End = 0xD9,
        Scan = 0xDA,
        Filler = 0xFF,
    };
    HuffmanTables defined;
    bool progressive = false;
    for (size_t at = 0; (at = file.find(char(Filler), at)) < file.size() - 1;) {
        const uint8_t marker = file[++at];
        if (marker == End)
            return true;
        if (marker == Stuffing || marker == Filler || (marker >= FirstRestart && marker <= Start))
            continue;

        const size_t length = BigEndian(file.substr(++at, 2)); // which counts itself
        if (length < 2 || at + length > file.size())
            return false;
        const std::string_view segment = file.substr(at + 2, length - 2);
        progressive |= marker == ProgressiveFrame;
        if ((marker == Tables && !DefineTables(segment, defined)) ||
            (marker == Scan && !HasItsTables(segment, progressive, defined)))
            return false;
        at += length;
    }
    return false;
}

} // namespace

bool IsSafeToDecode(std::string_view file)
{
    if (file.starts_with("\x89PNG"))
        return IsWholePng(file);
    if (file.starts_with("\xFF\xD8"))
        return IsWholeJpeg(file);
    return IsWholeTga(file);
}

} // namespace platform
