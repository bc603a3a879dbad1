/*
 * Measures the shipped sounds and music as they would be heard. Recording decodes a file into
 * interleaved float samples between about -1 and 1, and the tests check these for level, length
 * and clicks. A sound's name tells whether it is a loop: loops must join end to start, while other
 * sounds must begin and end in silence.
 */
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Recording {
    explicit Recording(const fs::path& path)
    {
        SNDFILE* file = sf_open((Sandbox::ContentFolder() / "Korvel" / path).c_str(), SFM_READ, &info);
        if (!file)
            throw std::runtime_error("cannot read " + path.string());
        // Makes room for as many samples as the header promises, then cuts down to the number
        // really read.
        samples.resize(info.frames * info.channels);
        samples.resize(sf_read_float(file, samples.data(), std::ssize(samples)));
        sf_close(file);
    }

    // The samples of all channels are counted together: 88200 of them in stereo at 44100 Hz make
    // one second.
    double Seconds() const { return double(samples.size()) / info.channels / info.samplerate; }

    // libsndfile wants the format zeroed before it opens a file for reading. This initialiser runs
    // before the constructor's body, so it is.
    SF_INFO info{};
    std::vector<float> samples;
};

void ExpectHealthyLevels(const std::vector<float>& samples)
{
    const auto count = double(samples.size());
    // There must be at least one sample, since minmax needs a range that isn't empty.
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_LT(std::max(-lowest, highest), 0.99f) << "clips";
    // The root of the mean square, a measure of loudness. Starting from 0.0 makes the sum a
    // double, so many small squares don't get lost in rounding.
    EXPECT_GT(std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / count),
              0.01)
        << "next to silent";
    // The mean should be zero; a steady offset wastes headroom and clicks at start and stop.
    EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / count, 0.0, 0.003) << "off centre";
}

// How sharply the wave turns at a sample, with the end joined to the start.
float Kink(const std::vector<float>& samples, size_t at)
{
    const size_t count = samples.size();
    // The second difference: 0.1, 0.2, 0.3 lie on a line and give 0, a corner gives more. Adding
    // count - 1 instead of subtracting 1 keeps the unsigned index from wrapping at sample 0.
    return std::abs(samples[(at + count - 1) % count] - 2 * samples[at] + samples[(at + 1) % count]);
}

void ExpectSeamless(const std::vector<float>& samples)
{
    float sharpest = 0;
    // The inner samples don't touch the seam, so they show how sharply this sound turns anyway.
    // The two samples at the seam may not turn more sharply than that.
    for (size_t i = 1; i + 1 < samples.size(); ++i)
        sharpest = std::max(sharpest, Kink(samples, i));
    EXPECT_LE(Kink(samples, 0), sharpest);
    EXPECT_LE(Kink(samples, samples.size() - 1), sharpest);
}

// A new looping sound has to match here, or it will be held to the silent ends of a sound played
// once.
bool IsLoop(const std::string& name)
{
    return name.ends_with("_engine") || name.ends_with("_pole") || name == "permfield" || name == "siren" ||
           name == "warning";
}

TEST(SoundContent, SoundsAreMonoLevelledAndFreeOfClicks)
{
    int count = 0;
    for (const fs::path& path : fs::directory_iterator(Sandbox::ContentFolder() / "Korvel/Sounds")) {
        SCOPED_TRACE(path.filename());
        const Recording sound(path);
        EXPECT_EQ(sound.info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        EXPECT_EQ(sound.info.channels, 1);
        ExpectHealthyLevels(sound.samples);
        if (IsLoop(path.stem())) {
            ExpectSeamless(sound.samples);
        } else {
            EXPECT_NEAR(sound.samples.front(), 0.0f, 0.001f);
            EXPECT_NEAR(sound.samples.back(), 0.0f, 0.001f);
        }
        ++count;
    }
    // Catches a sound that went missing, and must be changed when one is added or removed.
    EXPECT_EQ(count, 33);
}

TEST(SoundContent, RapidSoundsEndBeforeTheirVoiceIsNeededAgain)
{
    EXPECT_LT(Recording("Sounds/laser.wav").Seconds(), 1.0);
    EXPECT_LT(Recording("Sounds/beam_laser.wav").Seconds(), 1.0);
    EXPECT_LT(Recording("Sounds/done2.wav").Seconds(), 0.25);
}

TEST(SoundContent, MusicIsLongEnoughAndSmallEnoughToDecodeWhole)
{
    for (const char* path : {"Music/main.mp3", "Music/mainmenu.mp3", "Music/mainmenu2.mp3"}) {
        SCOPED_TRACE(path);
        const Recording music(path);
        EXPECT_GE(music.Seconds(), 90.0);
        EXPECT_LE(music.Seconds(), 130.0);
        ExpectHealthyLevels(music.samples);
        EXPECT_NEAR(music.samples.back(), 0.0f, 0.005f) << "cut off";
    }
}

} // namespace
