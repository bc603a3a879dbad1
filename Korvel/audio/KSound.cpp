/*
 * Passes calls on to a voice that may be null, in which case nothing happens, and turns volume
 * settings into gains for sounds and music alike.
 */
#include "Korvel/audio/KSound.h"

#include "Korvel/core/KGlobals.h"
#include "platform/SoundDevice.h"

#include <algorithm>

float VolumeToGain(float volume)
{
    constexpr double kFaintest = -7000.0; // hundredths of a decibel
    // A volume of 0.5 gives 0.5^4 * -7000, about -437, and so a gain near 0.6. A volume of 0 gives
    // -7000 and a gain of about 0.0003, not quite zero.
    const int attenuation = Truncate(std::pow(1.0 - std::clamp(volume, 0.0f, 1.0f), 4) * kFaintest);
    return std::pow(10.0f, float(attenuation) / 2000.0f);
}

CKSound::CKSound(std::unique_ptr<platform::Voice> voice) : voice(std::move(voice)) {}

CKSound::~CKSound() = default;

void CKSound::Play(Playback playback)
{
    if (!voice)
        return;
    // The scale is read at each start, so a later change reaches this sound only at its next
    // `Play`.
    voice->SetSpeed(soundTimeScale);
    voice->Play(playback == Playback::Loop);
}

void CKSound::Stop()
{
    if (voice)
        voice->Stop();
}

void CKSound::Rewind()
{
    if (voice)
        voice->Rewind();
}

void CKSound::Restart(Playback playback)
{
    Rewind();
    Play(playback);
}

bool CKSound::IsPlaying() const
{
    return voice && voice->IsPlaying();
}

void CKSound::SetVolume(float volume)
{
    if (voice)
        voice->SetGain(VolumeToGain(volume));
}

void CKSound::SetPosition(const Vec3& position, const Vec3& velocity)
{
    if (voice)
        voice->SetPosition(position, velocity);
}

void CKSound::SetDistances(float minimum, float maximum)
{
    if (voice)
        voice->SetDistances(minimum, maximum);
}
