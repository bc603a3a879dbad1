/*
 * Switches the screens and keeps the mode, the sound volume and the settings in step with them.
 * All changes of screen go through `ShowScreen`, which hides everything, shows the one that was
 * named and notes where a later return should lead. `SetMode` picks the screen that suits a mode,
 * and on the way out of a game that choice depends on the score. The briefing is a special case,
 * being the screen that mutes the sounds.
 */
#include "screens/KGameInterface.h"

#include "Korvel/audio/KMusic.h"
#include "Korvel/core/KSettings.h"
#include "screens/KScreens.h"

#include <algorithm>

CKGameInterface::CKGameInterface() : screens(std::make_unique<Screens>()) {}

CKGameInterface::~CKGameInterface() = default;

Status CKGameInterface::Init()
{
    for (const auto& [name, screen] : screens->named)
        if (Failed(screen->Init()))
            return Report(Status::Fail);
    if (Failed(screens->fade.Init()) || Failed(screens->splash.Init()))
        return Report(Status::Fail);
    if (settings.lens)
        screens->lensFlare.emplace().Init(); // without its table there is just no flare

    screens->fade.FadeOut();
    // Has to come before `muted` is set, or the `RestoreSounds` inside it would end the mute at
    // once.
    ShowScreen(kMainMenuScreen, {0, 0});

    // The application silences the logo once it has loaded its own sounds.
    settings.soundVolume = savedSoundVolume;
    // Lets the `RestoreSounds` at the end of the logo take effect; otherwise it would return
    // without touching the volume.
    muted = true;
    return Status::Ok;
}

std::string_view CKGameInterface::CurrentScreenName() const
{
    if (splashState == SplashState::Running)
        return currentScreenName;
    return splashState == SplashState::Final ? kFinalScreen : "logo";
}

const CKInterface& CKGameInterface::CurrentScreen() const
{
    return splashState == SplashState::Running ? *currentScreen : screens->splash;
}

bool CKGameInterface::IsFading() const
{
    return screens->fade.IsFading();
}

const CKGameHud& CKGameInterface::Hud() const
{
    return screens->hud;
}

// A name that no screen has leaves them all hidden.
void CKGameInterface::ShowScreen(std::string_view name, glm::ivec2 cursor)
{
    HideAll();
    const auto found = std::ranges::find(screens->named, name, &Screens::Named::name);
    if (found == screens->named.end())
        return;

    // The name kept is the table's own, since `name` may be a view of `pendingScreenName`, which
    // the next request overwrites.
    currentScreen = found->screen;
    currentScreenName = found->name;
    // Other screens leave the return point alone, so options opened from the pause box lead back
    // to the pause box.
    if (name == kMainMenuScreen || name == kRecordsScreen || name == kPauseScreen || name == kHudScreen)
        returnScreenName = found->name;

    if (name == kBriefingScreen)
        PrepareBriefing();
    else
        RestoreSounds();
    currentScreen->Show(true);
    currentScreen->SetCursorPosition(cursor);
}

void CKGameInterface::HideAll()
{
    for (const auto& [name, screen] : screens->named)
        screen->Show(false);
}

void CKGameInterface::PrepareBriefing()
{
    MuteSounds();
    screens->briefing.ShowLoading();
    if (mode != Mode::Menus) { // a mission has just been won
        gameMusic.Stop();
        PlayMenuMusic();
    }
    // Set directly, because `SetMode` would go on to `ShowMenuAfterGame` and put another screen in
    // place of the briefing.
    mode = Mode::Menus;
    settings.gamePlaying = false;
}

void CKGameInterface::SetMode(Mode newMode)
{
    mode = newMode;
    settings.gamePlaying = mode == Mode::Playing;
    settings.gamePaused = mode == Mode::Paused;
    switch (mode) {
    case Mode::Playing: ShowScreen(kHudScreen, {0, 0}); break;
    case Mode::Paused: ShowScreen(kPauseScreen, screens->hud.GetCursorPosition()); break;
    case Mode::Menus: ShowMenuAfterGame(); break;
    }
}

void CKGameInterface::ShowMenuAfterGame()
{
    const int score = screens->hud.GetScore();
    // A tie does not count: against a lowest score of 500, 501 is a record and 500 is not. With an
    // empty table a score of 0 is none either.
    const bool isRecord = score > screens->records.LowestScore();
    ShowScreen(isRecord ? kRecordsScreen : kMainMenuScreen, screens->pauseBox.GetCursorPosition());
    if (isRecord) {
        screens->records.AddScore(score);
        // Keeps the same points from being ranked again if the menus are reached once more before
        // a new game.
        screens->hud.ResetScore();
    }
}

// The player's volume is in the settings, or in `savedSoundVolume` while muted, and moves only here.
void CKGameInterface::MuteSounds()
{
    // Saved only once. From 0.8, the first call keeps 0.8 and sets 0; a second one would otherwise
    // save that 0 over it.
    if (!muted)
        savedSoundVolume = settings.soundVolume;
    muted = true;
    settings.soundVolume = 0.0f;
    audio.ApplySoundVolume();
}

void CKGameInterface::RestoreSounds()
{
    // When nothing is muted the saved value may be out of date, and must not replace the volume in
    // the settings.
    if (!muted)
        return;
    muted = false;
    settings.soundVolume = savedSoundVolume;
    audio.ApplySoundVolume();
}

void CKGameInterface::PlayMenuMusic()
{
    menuMusic.Open("mainmenu2.mp3", Playback::Loop);
    menuMusic.Play();
}
