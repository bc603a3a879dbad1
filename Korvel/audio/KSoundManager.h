#pragma once

#include "Korvel/audio/KSound.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Clip;
class SoundDevice;
} // namespace platform

enum class SoundUse {
    Shared,    // the first copy of that name, whoever else plays it
    Exclusive, // a copy that nobody has reserved, which is reserved from then on
};

// Keeps every sound effect by its file name. One name can have many copies, so that an effect can sound
// several times at once; its file is decoded only for the first.
class CKSoundManager {
public:
    // Without a device all sounds are silent.
    explicit CKSoundManager(platform::SoundDevice* device = nullptr) : device(device) {}

    // Never null. `name` is a loose file in the folder "Sounds". `mode` counts only if a new copy is made.
    CKSound* GetSound(std::string_view name, SoundMode mode, SoundUse use);

    // Of all copies of all effects.
    size_t Count() const;

    void ApplyVolume();
    // Stops and rewinds every sound and ends all reservations.
    void StopAll();
    // No sound handed out before may be used after this.
    void UnloadAll();

private:
    struct Effect {
        std::shared_ptr<const platform::Clip> clip; // null if it cannot be played
        std::vector<std::unique_ptr<CKSound>> copies;
    };

    Effect& FindOrLoad(std::string_view name);
    CKSound* AddCopy(Effect& effect, SoundMode mode);

    platform::SoundDevice* device;
    std::map<std::string, Effect, std::less<>> effects;
};
