/*
 * Keeps one track as a `voice` and a `state`. With no sound device the voice is null and the state
 * alone carries the player through its calls. `Open` has to succeed before `Play` or `Pause` has
 * an effect, and `Stop` leads back to `Closed` from every state.
 */
#include "Korvel/audio/KMusic.h"

#include "Korvel/core/KFile.h"
#include "Korvel/core/KLog.h"
#include "Korvel/core/KSettings.h"
#include "platform/SoundDevice.h"
#include "platform/SoundFile.h"

CKMusic::CKMusic() = default;

CKMusic::~CKMusic()
{
    Log("exiting CKMusic...\n");
    Log("exiting CKMusic: Stop...\n");
    Pause();
    Log("exiting CKMusic: DestroyObjects...\n");
    Stop();
    Log("exiting CKMusic completed!...\n");
}

Status CKMusic::Open(std::string_view name, Playback how)
{
    Stop();
    // Set before anything can fail, so `FileName` also names a track that did not open.
    fileName = name;
    playback = how;

    const std::string path = EnginePath("Music", name);
    platform::SoundDevice* device = audio.Device();
    if (const auto clip = device ? device->LoadClip(path) : nullptr)
        voice = device->CreateVoice(clip, platform::Placement::AtListener);
    // With a device a voice must have been made; without one the check of the file decides, so
    // opening can still fail.
    if (const bool playable = device ? voice != nullptr : platform::IsSoundFile(path); !playable)
        return Report(Status::Fail);

    state = State::Halted;
    SetVolume(settings.musicVolume);
    return Status::Ok;
}

// The voice does the looping, so that the seam has no gap however long a frame takes.
void CKMusic::Play()
{
    if (!IsLoaded())
        return;
    if (voice)
        voice->Play(playback == Playback::Loop);
    state = State::Playing;
}

void CKMusic::Pause()
{
    if (!IsLoaded())
        return;
    if (voice)
        voice->Stop();
    state = State::Halted;
}

void CKMusic::Stop()
{
    voice.reset();
    state = State::Closed;
}

void CKMusic::SetVolume(float volume)
{
    if (voice)
        voice->SetGain(VolumeToGain(volume));
}

void CKMusic::Update()
{
    // A null voice cannot report an end, so the state then stays `Playing`.
    if (IsPlaying() && voice && !voice->IsPlaying())
        state = State::Halted;
}
