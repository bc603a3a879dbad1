#pragma once

#include "Korvel/audio/KAudio.h"

// Plays one track at a time from the folder "Music". A player with no track open takes every call and does
// nothing. Without a sound device a track opens and is "playing" as usual, only unheard and without end.
class CKMusic {
public:
    CKMusic();
    ~CKMusic();

    // Closes the previous track and makes this one ready at `settings.musicVolume`, without starting it.
    Status Open(std::string_view name, Playback playback);
    // Starts the track, or goes on after a pause.
    void Play();
    // Keeps the track and its position.
    void Pause();
    // Closes the track.
    void Stop();

    void SetVolume(float volume);

    // Once a frame: notices that a track which does not loop has ended. It stays open, rewound.
    void Update();

    bool IsLoaded() const { return state != State::Closed; }
    bool IsPlaying() const { return state == State::Playing; }
    // As given to the latest `Open`.
    const std::string& FileName() const { return fileName; }

private:
    enum class State { Closed, Halted, Playing };

    std::unique_ptr<platform::Voice> voice;
    std::string fileName;
    Playback playback = Playback::Once;
    State state = State::Closed;
};

// Defined after `audio`, so they are gone before its device is.
inline CKMusic menuMusic;
inline CKMusic gameMusic;
