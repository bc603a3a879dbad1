/*
 * Finds or makes copies of sound effects and loads each file on its first request. `GetSound` gets
 * the effect with its clip from `FindOrLoad`, and `AddCopy` puts a new voice on that clip when no
 * existing copy will do. The copies are held through `unique_ptr`, so pointers handed out stay
 * good while more are added.
 */
#include "Korvel/audio/KSoundManager.h"

#include "Korvel/core/KFile.h"
#include "Korvel/core/KLog.h"
#include "Korvel/core/KSettings.h"
#include "platform/SoundDevice.h"

#include <algorithm>

namespace {

constexpr float kFullVolumeDistance = 10.0f;
constexpr float kFaintestDistance = 400.0f;

} // namespace

CKSound* CKSoundManager::GetSound(std::string_view name, SoundMode mode, SoundUse use)
{
    Effect& effect = FindOrLoad(name);
    // This may return a copy that an exclusive request has reserved, and it reserves nothing
    // itself.
    if (use == SoundUse::Shared)
        return effect.copies.empty() ? AddCopy(effect, mode) : effect.copies.front().get();

    // Three exclusive requests in a row with none released make three copies; a released copy is
    // reused before another is made.
    const auto free = std::ranges::find_if_not(effect.copies, &CKSound::IsInUse);
    CKSound* sound = free == effect.copies.end() ? AddCopy(effect, mode) : free->get();
    sound->SetInUse(true);
    return sound;
}

void CKSoundManager::ApplyVolume()
{
    for (const auto& [name, effect] : effects)
        for (const auto& sound : effect.copies)
            sound->SetVolume(settings.soundVolume);
}

void CKSoundManager::StopAll()
{
    for (const auto& [name, effect] : effects) {
        for (const auto& sound : effect.copies) {
            sound->Stop();
            sound->Rewind();
            // A holder that keeps its pointer past this may find the same copy given to the next
            // exclusive request.
            sound->SetInUse(false);
        }
    }
}

size_t CKSoundManager::Count() const
{
    size_t count = 0;
    for (const auto& [name, effect] : effects)
        count += effect.copies.size();
    return count;
}

void CKSoundManager::UnloadAll()
{
    if (effects.empty())
        return;
    Log("{} sounds found in memory\n", Count());
    effects.clear();
    Log("sounds unloaded from memory successfully\n");
}

CKSoundManager::Effect& CKSoundManager::FindOrLoad(std::string_view name)
{
    if (const auto known = effects.find(name); known != effects.end())
        return known->second;

    // The entry is made before loading, so a file that fails stays listed with a null clip and is
    // neither tried nor logged again.
    Effect& effect = effects[std::string(name)];
    if (device) {
        effect.clip = device->LoadClip(EnginePath("Sounds", name));
        if (!effect.clip)
            Log("Can't load sound {}\n", name);
    }
    return effect;
}

CKSound* CKSoundManager::AddCopy(Effect& effect, SoundMode mode)
{
    using platform::Placement;
    const Placement placement = mode == SoundMode::Spatial ? Placement::InWorld : Placement::AtListener;
    // A clip exists only if there was a device to load it, so testing the clip also guards the use
    // of `device`.
    auto sound =
        std::make_unique<CKSound>(effect.clip ? device->CreateVoice(effect.clip, placement) : nullptr);
    sound->SetDistances(kFullVolumeDistance, kFaintestDistance);
    sound->SetVolume(settings.soundVolume);
    return effect.copies.emplace_back(std::move(sound)).get();
}
