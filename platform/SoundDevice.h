#pragma once

// Sound output. A `Clip` holds decoded samples; any number of `Voice`s play it, each from its own position.
// Both are made by the `SoundDevice`, of which there is one at a time, and must be gone before it is.
// Positions are in the engine's left-handed space.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace platform {

class Clip;

enum class Placement {
    AtListener, // not panned, not faded
    InWorld,
};

class Voice {
public:
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    // Goes on from the play position, which is the start again once the clip has run out. A voice that is
    // playing does not restart.
    void Play(bool loop);
    // Keeps the play position.
    void Stop();
    // Back to the start, playing or not as before.
    void Rewind();
    bool IsPlaying() const;

    // A factor on the samples.
    void SetGain(float gain);
    // A factor on the clip's sample rate. Where that leaves no rate at all, the clip's own is used.
    void SetSpeed(float factor);

    // A voice at the listener ignores its position.
    void SetPosition(const glm::vec3& position, const glm::vec3& velocity);
    // Between the two, twice as far is half as loud.
    void SetDistances(float minimum, float maximum);

private:
    friend class SoundDevice;

    Voice(unsigned source, std::shared_ptr<const Clip> clip, Placement placement);

    unsigned source;
    std::shared_ptr<const Clip> clip;
    Placement placement;
};

class SoundDevice {
public:
    // What to ask of the output, which may have its own ideas.
    struct Format {
        int frequency = 44100;
        bool hrtf = false; // filters for each ear instead of mere panning
    };

    // Null if the machine has no sound output.
    static std::unique_ptr<SoundDevice> Open(const Format& format);
    // A stereo device that drives no speaker, and whose time passes only in `Render`.
    static std::unique_ptr<SoundDevice> OpenLoopback(const Format& format);
    ~SoundDevice();

    // Null if the file is missing or no sound file.
    std::shared_ptr<const Clip> LoadClip(std::string_view path);
    // Null once several thousand exist.
    std::unique_ptr<Voice> CreateVoice(std::shared_ptr<const Clip> clip, Placement placement);

    void SetListener(const glm::vec3& position, const glm::vec3& front, const glm::vec3& top);
    void SetMuted(bool muted);

    // The next frames of a loopback device: x is left, y is right.
    std::vector<glm::vec2> Render(int frameCount);

private:
    struct Native;

    static std::unique_ptr<SoundDevice> Start(std::unique_ptr<Native> native, const Format& format,
                                              std::vector<int> attributes);
    explicit SoundDevice(std::unique_ptr<Native> native);

    std::unique_ptr<Native> native;
};

} // namespace platform
