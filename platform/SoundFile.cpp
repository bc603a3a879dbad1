#include "platform/SoundFile.h"

#include "platform/Files.h"

#include <sndfile.hh>

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

namespace {

constexpr int kHighestFrequency = 192000;

bool IsPlayable(const SndfileHandle& file)
{
    return file.error() == SF_ERR_NO_ERROR && (file.channels() == 1 || file.channels() == 2) &&
           file.samplerate() > 0 && file.samplerate() <= kHighestFrequency;
}

// A lossy codec overshoots on loud passages, and those samples must clip rather than wrap around.
int16_t Quantize(float sample)
{
    return std::isnan(sample) ? 0 : static_cast<int16_t>(std::clamp(sample * 32768.0f, -32768.0f, 32767.0f));
}

} // namespace

std::optional<Samples> DecodeSoundFile(std::string_view path)
{
    SndfileHandle file(ResolvePath(path));
    if (!IsPlayable(file))
        return std::nullopt;

    // Block by block, because the length that the header claims is not to be trusted.
    Samples samples{file.channels(), file.samplerate(), {}};
    std::array<float, 8192> block;
    while (const sf_count_t count = std::max<sf_count_t>(file.read(block.data(), block.size()), 0)) {
        samples.values.resize(samples.values.size() + count);
        std::transform(block.begin(), block.begin() + count, samples.values.end() - count, Quantize);
    }
    samples.values.resize(samples.values.size() / samples.channels * samples.channels);
    if (samples.values.empty())
        return std::nullopt;
    return samples;
}

bool IsSoundFile(std::string_view path)
{
    return IsPlayable(SndfileHandle(ResolvePath(path)));
}

} // namespace platform
