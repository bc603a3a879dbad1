#pragma once

#include "Korvel/core/KMath.h"
#include "Korvel/core/KStatus.h"

#include <memory>

namespace platform {
class Voice;
}

enum class SoundMode {
    Plain,   // heard the same wherever the listener is
    Spatial, // has a place in the world
};

enum class Playback { Once, Loop };

// The loudness that a volume setting of 0 to 1 stands for, as a factor on the samples. The curve is flat near
// the top and ends at -70 dB.
float VolumeToGain(float volume);

// One copy of a sound effect, with its own play position. The sound manager makes and owns them all. A sound
// whose file could not be read, or that has no device to play on, takes every call and stays silent.
class CKSound {
public:
    // `voice` may be null.
    explicit CKSound(std::unique_ptr<platform::Voice> voice);
    ~CKSound();

    // Goes on from the play position, at the pitch of `soundTimeScale`. A playing sound does not restart.
    void Play(Playback playback = Playback::Once);
    // Keeps the play position.
    void Stop();
    // Back to the start, playing or not as before.
    void Rewind();
    // From the start, even if it was playing.
    void Restart(Playback playback = Playback::Once);
    bool IsPlaying() const;

    void SetVolume(float volume);

    // For spatial sounds. They are at full volume within `minimum` and get no fainter beyond `maximum`.
    void SetPosition(const Vec3& position, const Vec3& velocity);
    void SetDistances(float minimum, float maximum);

    // A sound in use is not handed out to another exclusive request.
    void SetInUse(bool reserved) { inUse = reserved; }
    bool IsInUse() const { return inUse; }

private:
    std::unique_ptr<platform::Voice> voice;
    bool inUse = false;
};
