/*
 * Plays the shared `audio` into memory and measures what came out. `Ears` renders a stretch of
 * sound on request into a `Recording`, which works out loudness and pitch from its frames.
 * `MakeToneFile` supplies sounds whose pitch is known beforehand.
 */
#include "tests/support/Ears.h"

#include "Korvel/audio/KMusic.h"
#include "platform/SoundDevice.h"
#include "tests/support/Headless.h"

#include <sndfile.hh>

#include <cstdio>
#include <stdexcept>

glm::vec2 Recording::Levels() const
{
    glm::vec2 sum(0.0f);
    for (const glm::vec2& frame : frames)
        sum += frame * frame;
    // Needs at least one frame, since the sum is divided by their number.
    return glm::sqrt(sum / float(frames.size()));
}

float Recording::Pitch() const
{
    // A pure tone climbs through zero once a cycle, so the climbs are counted, on the left ear
    // alone: 220 of them in 22050 frames make 440 Hz.
    int rises = 0;
    for (size_t i = 1; i < frames.size(); ++i)
        rises += frames[i - 1].x < 0.0f && frames[i].x >= 0.0f;
    return float(rises) * Ears::kFrequency / float(frames.size());
}

Ears::Ears(bool hrtf)
{
    GoHeadless();
    audio.Init(platform::SoundDevice::OpenLoopback({kFrequency, hrtf}));
    if (!audio.Device())
        throw std::runtime_error("no loopback sound device");
}

Ears::~Ears()
{
    // Both players stop while the device still exists.
    menuMusic.Stop();
    gameMusic.Stop();
    audio.Shutdown();
}

Recording Ears::Listen(float seconds)
{
    // Half a second is 22050 frames.
    return {audio.Device()->Render(int(seconds * kFrequency))};
}

std::string MakeToneFile(const std::vector<float>& pitches, float secondsEach, SoundFormat format)
{
    constexpr int kRate = 22050;
    std::vector<float> samples;
    // Each pitch starts again at phase zero and fills whole samples: half a second is 11025.
    for (const float pitch : pitches)
        for (int i = 0; i < int(secondsEach * kRate); ++i)
            samples.push_back(0.5f * std::sin(2.0f * kPi * pitch * float(i) / kRate));

    // Without a file, or an encoder, the result is empty, and no test can take it for a sound.
    std::FILE* file = std::tmpfile();
    if (!file)
        return {};
    const int encoding = format == SoundFormat::Wave ? SF_FORMAT_WAV | SF_FORMAT_PCM_16
                                                     : SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    {
        // The writer completes the file as this block ends, before the bytes are read back;
        // `false` keeps it from closing the descriptor, which `file` still owns.
        SndfileHandle sound(fileno(file), false, SFM_WRITE, encoding, 1, kRate);
        if (sound)
            sound.write(samples.data(), std::ssize(samples));
    }

    std::string bytes;
    // Writing has moved the descriptor's position, so reading starts over from the front.
    std::rewind(file);
    for (int byte; (byte = std::fgetc(file)) != EOF;)
        bytes += char(byte);
    std::fclose(file);
    return bytes;
}
