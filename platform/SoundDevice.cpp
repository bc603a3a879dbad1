/*
 * Plays sound through OpenAL. Opening a device makes its context the current one, and the OpenAL
 * calls that follow act on that context without naming it, so it has to exist before clips and
 * voices and outlast them. A clip's samples are decoded piece by piece into buffers; each voice is
 * an OpenAL source that queues those buffers and shares ownership of the clip. Positions,
 * velocities and the listener's axes are mirrored on their way in.
 */
#include "platform/SoundDevice.h"

#include "platform/SoundFile.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <span>

namespace platform {

namespace {

// Voices that are not playing cost nothing, and a long mission gives every ship an engine of its own.
constexpr int kMostVoices = 4096;
constexpr int kLowestFrequency = 8000;
constexpr int kHighestFrequency = 192000;
// Samples in one buffer of a clip: some seconds of music, and more than any sound effect has.
constexpr size_t kLongestBuffer = size_t(1) << 20;

// OpenAL's space is right-handed.
glm::vec3 Mirrored(const glm::vec3& v)
{
    // Both the listener and the voices must pass through here. If only one side did, front and
    // back would be swapped.
    return {v.x, v.y, -v.z};
}

} // namespace

// A long clip is held in several buffers, which a voice plays one after the other. Each is filled as soon as
// its samples are decoded, so that a track of some minutes is never held twice over while it is loaded.
class Clip {
public:
    explicit Clip(int frequency) : frequency(frequency) {}
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    // OpenAL refuses to delete a buffer that is still queued on a source, so the clip must go
    // after its voices, which is why they share it.
    ~Clip() { alDeleteBuffers(ALsizei(buffers.size()), buffers.data()); }

    void Append(const SoundFormat& format, std::span<const int16_t> samples)
    {
        ALuint& buffer = buffers.emplace_back(0);
        alGenBuffers(1, &buffer);
        // OpenAL copies the samples, so the caller may reuse its memory. The size is in bytes: a
        // full piece of 1048576 samples is 2097152 bytes, or about 11.9 seconds of stereo at 44100
        // Hz.
        alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     ALsizei(samples.size_bytes()), format.frequency);
    }

    std::vector<ALuint> buffers;
    int frequency;
};

Voice::Voice(unsigned source, std::shared_ptr<const Clip> played, Placement placement)
    : source(source), clip(std::move(played)), placement(placement)
{
    // Queued rather than set as the source's single buffer, so that a clip of several pieces plays
    // without a gap and loops as a whole.
    alSourceQueueBuffers(source, ALsizei(clip->buffers.size()), clip->buffers.data());
    if (placement == Placement::AtListener) {
        // A relative source keeps its default position of zero, which is the listener's own spot,
        // so distance has no effect on it.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE); // stereo goes to the speakers as it was mixed
    }
}

Voice::~Voice()
{
    // The source goes first, which frees its queue; the `clip` member is released only after this
    // body, perhaps deleting the buffers.
    alDeleteSources(1, &source);
}

void Voice::Play(bool loop)
{
    // Set even while the voice plays, so `Play(false)` lets a looping voice run out. The check
    // below is needed because `alSourcePlay` starts a playing source over, while it resumes a
    // paused one.
    alSourcei(source, AL_LOOPING, loop);
    if (!IsPlaying())
        alSourcePlay(source);
}

void Voice::Stop()
{
    // Paused, since `alSourceStop` would make the next `Play` begin at the start.
    alSourcePause(source);
}

void Voice::Rewind()
{
    if (IsPlaying())
        alSourcePlay(source);
    else
        alSourceRewind(source);
}

bool Voice::IsPlaying() const
{
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void Voice::SetGain(float gain)
{
    alSourcef(source, AL_GAIN, gain);
}

void Voice::SetSpeed(float factor)
{
    // A 22050 Hz clip at a factor of 0.00001 would run at 0.22 Hz, below 1, so it plays at its
    // normal speed. Zero and negative factors end the same way.
    alSourcef(source, AL_PITCH, factor * float(clip->frequency) >= 1.0f ? factor : 1.0f);
}

void Voice::SetPosition(const glm::vec3& position, const glm::vec3& velocity)
{
    if (placement == Placement::AtListener)
        return;
    const glm::vec3 at = Mirrored(position), moving = Mirrored(velocity);
    alSource3f(source, AL_POSITION, at.x, at.y, at.z);
    alSource3f(source, AL_VELOCITY, moving.x, moving.y, moving.z);
}

void Voice::SetDistances(float minimum, float maximum)
{
    // Under OpenAL's default distance model, a minimum of 10 and a maximum of 100 give half the
    // gain at 20, a quarter at 40, and a tenth from 100 onwards.
    alSourcef(source, AL_REFERENCE_DISTANCE, minimum);
    alSourcef(source, AL_MAX_DISTANCE, maximum);
}

struct SoundDevice::Native {
    explicit Native(ALCdevice* device) : device(device) {}

    ~Native()
    {
        if (context) {
            // A context must not be current when it is destroyed, and a device can be closed only
            // once its contexts are gone.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device)
            alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context = nullptr;
};

std::unique_ptr<SoundDevice> SoundDevice::Open(const Format& format)
{
    return Start(std::make_unique<Native>(alcOpenDevice(nullptr)), format, {});
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback(const Format& format)
{
    return Start(std::make_unique<Native>(alcLoopbackOpenDeviceSOFT(nullptr)), format,
                 {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

std::unique_ptr<SoundDevice> SoundDevice::Start(std::unique_ptr<Native> native, const Format& format,
                                                std::vector<int> attributes)
{
    if (!native->device)
        return nullptr;
    // A request for 4000 Hz becomes 8000.
    const int frequency = std::clamp(format.frequency, kLowestFrequency, kHighestFrequency);
    // Pairs of name and value, closed by a single 0. The loopback format is already in the list,
    // so these must come after it.
    attributes.insert(attributes.end(), {ALC_FREQUENCY, frequency, ALC_HRTF_SOFT, format.hrtf,
                                         ALC_MONO_SOURCES, kMostVoices, 0});
    native->context = alcCreateContext(native->device, attributes.data());
    if (!native->context || !alcMakeContextCurrent(native->context))
        return nullptr;
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(native)));
}

SoundDevice::SoundDevice(std::unique_ptr<Native> native) : native(std::move(native)) {}

SoundDevice::~SoundDevice() = default;

std::shared_ptr<const Clip> SoundDevice::LoadClip(std::string_view path)
{
    std::shared_ptr<Clip> clip;
    const auto take = [&](const SoundFormat& format, std::span<const int16_t> piece) {
        // The sample rate is known only when the first piece arrives. A file without samples never
        // gets here and leaves the clip null.
        if (!clip)
            clip = std::make_shared<Clip>(format.frequency);
        clip->Append(format, piece);
    };
    return DecodeSoundFile(path, kLongestBuffer, take) ? clip : nullptr;
}

std::unique_ptr<Voice> SoundDevice::CreateVoice(std::shared_ptr<const Clip> clip, Placement placement)
{
    ALuint source = 0;
    alGenSources(1, &source);
    // The source stays 0 when OpenAL has none left to give.
    return source ? std::unique_ptr<Voice>(new Voice(source, std::move(clip), placement)) : nullptr;
}

void SoundDevice::SetListener(const glm::vec3& position, const glm::vec3& front, const glm::vec3& top)
{
    const glm::vec3 at = Mirrored(position), ahead = Mirrored(front), up = Mirrored(top);
    const std::array orientation{ahead.x, ahead.y, ahead.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, at.x, at.y, at.z);
    alListenerfv(AL_ORIENTATION, orientation.data());
}

void SoundDevice::SetMuted(bool muted)
{
    // The voices keep their own gains and play on in silence, so unmuting finds them further
    // along.
    alListenerf(AL_GAIN, muted ? 0.0f : 1.0f);
}

std::vector<glm::vec2> SoundDevice::Render(int frameCount)
{
    std::vector<glm::vec2> frames(frameCount);
    // Counts frames, not samples. The loopback format of two floats a frame is what lets a `vec2`
    // hold one.
    alcRenderSamplesSOFT(native->device, frames.data(), frameCount);
    return frames;
}

} // namespace platform
