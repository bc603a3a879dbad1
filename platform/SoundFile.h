#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace platform {

struct SoundFormat {
    int channels = 0; // 1 or 2, interleaved
    int frequency = 0;
};

// Takes the samples of a file in turn, a piece at a time.
using SamplePieces = std::function<void(const SoundFormat& format, std::span<const int16_t> piece)>;

// Decodes a loose WAVE or MP3 file whole, and hands the samples on in pieces of whole frames, none longer
// than `longestPiece` samples, so that a long track never needs room for all of it at once. A file that is
// cut short gives the samples it has; one that has none gives nothing and hands on no piece.
std::optional<SoundFormat> DecodeSoundFile(std::string_view path, size_t longestPiece,
                                           const SamplePieces& take);

// Looks no further than the file's header.
bool IsSoundFile(std::string_view path);

} // namespace platform
