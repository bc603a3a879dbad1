/*
 * Turns a sound file into 16-bit samples through libsndfile. Floats are read in fixed blocks,
 * quantized and gathered into pieces, and each full piece goes to the caller before the next is
 * begun. The caller must use or copy a piece during the call, as its memory is then filled again.
 */
#include "platform/SoundFile.h"

#include "platform/Files.h"

#include <sndfile.hh>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <vector>

namespace platform {

namespace {

constexpr int kHighestFrequency = 192000;

// Must hold before the channel count is used as a divisor.
bool IsPlayable(const SndfileHandle& file)
{
    return file.error() == SF_ERR_NO_ERROR && (file.channels() == 1 || file.channels() == 2) &&
           file.samplerate() > 0 && file.samplerate() <= kHighestFrequency;
}

// A lossy codec overshoots on loud passages, and those samples must clip rather than wrap around.
int16_t Quantize(float sample)
{
    // 1.0 scales to 32768, one more than fits, and becomes 32767. NaN would pass through the
    // clamp, and converting it to an integer is undefined.
    return std::isnan(sample) ? 0 : static_cast<int16_t>(std::clamp(sample * 32768.0f, -32768.0f, 32767.0f));
}

} // namespace

std::optional<SoundFormat> DecodeSoundFile(std::string_view path, size_t longestPiece,
                                           const SamplePieces& take)
{
    SndfileHandle file(ResolvePath(path));
    if (!IsPlayable(file))
        return std::nullopt;

    // Block by block, because the length that the header claims is not to be trusted.
    const SoundFormat format{file.channels(), file.samplerate()};
    // Rounded down to whole frames: 1001 stereo samples become 1000. At least one frame, since a
    // size of zero would keep the loop below from advancing.
    const size_t pieceSize = std::max<size_t>(longestPiece / format.channels, 1) * format.channels;
    std::vector<int16_t> piece;
    piece.reserve(pieceSize);
    bool any = false;
    const auto handOn = [&] {
        // Drops a trailing half frame, which only the last piece can have.
        piece.resize(piece.size() / format.channels * format.channels);
        if (!piece.empty())
            take(format, piece);
        any = any || !piece.empty();
        piece.clear();
    };
    std::array<float, 8192> block;
    while (const sf_count_t count = std::max<sf_count_t>(file.read(block.data(), block.size()), 0)) {
        for (sf_count_t done = 0; done < count;) {
            const auto part = std::min<sf_count_t>(count - done, sf_count_t(pieceSize - piece.size()));
            std::transform(block.begin() + done, block.begin() + done + part, std::back_inserter(piece),
                           Quantize);
            done += part;
            if (piece.size() == pieceSize)
                handOn();
        }
    }
    handOn();
    return any ? std::optional(format) : std::nullopt;
}

bool IsSoundFile(std::string_view path)
{
    return IsPlayable(SndfileHandle(ResolvePath(path)));
}

} // namespace platform
