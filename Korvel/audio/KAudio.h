#pragma once

#include "Korvel/audio/KSoundManager.h"

namespace platform {
class SoundDevice;
}

// The owner of the sound device, the listener and all sound effects. An object gets its sounds once and then
// plays them as things happen. Before `Init`, and on a machine with no sound output, everything here works
// and nothing is heard.
class CKAudio {
public:
    CKAudio();
    ~CKAudio();

    // Opens the default output in the format that the settings ask for. Sounds got earlier are unloaded.
    void Init();
    // The same on a device of the caller's choice, opened while there was no other.
    void Init(std::unique_ptr<platform::SoundDevice> output);
    // Whether the settings ask for the sound to be filtered for each ear, which takes 16 bits in stereo,
    // rather than merely panned.
    static bool FiltersEachEar();
    // Unloads every sound and closes the device. Stop the music first.
    void Shutdown();

    // Never null, and never the caller's to delete.
    CKSound* GetSound(std::string_view name, SoundMode mode, SoundUse use = SoundUse::Shared)
    {
        return soundManager.GetSound(name, mode, use);
    }

    // Puts the listener at `eye`, facing `lookAt`, with its top towards `up`; plain sounds go with it. Where
    // those give no facing, as when `lookAt` is `eye`, it keeps the one it had. It starts at the origin,
    // facing -x with +z up as a ship does.
    void SetListener(const Vec3& eye, const Vec3& lookAt, const Vec3& up);

    // Gives every sound the volume `settings.soundVolume`.
    void ApplySoundVolume() { soundManager.ApplyVolume(); }

    // While muted, everything plays on unheard.
    void SetMuted(bool muted);

    // Null while there is none.
    platform::SoundDevice* Device() const { return device.get(); }

private:
    std::unique_ptr<platform::SoundDevice> device; // outlives the sounds
    Vec3 listenerFront{0.0f};                      // the last facing given, both of unit length
    Vec3 listenerTop{0.0f};

public:
    CKSoundManager soundManager;
};

inline CKAudio audio;
