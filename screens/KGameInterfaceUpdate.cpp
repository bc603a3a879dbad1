#include "screens/KGameInterface.h"

#include "Korvel/audio/KMusic.h"
#include "Korvel/core/KGlobals.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/messages/KHudMessages.h"
#include "Korvel/messages/KInputMessages.h"
#include "Korvel/messages/KScreenMessages.h"
#include "Korvel/messages/KWorldMessages.h"
#include "screens/KScreens.h"

#include <utility>

namespace {

using Step = GameModeChange::Step;

// Seconds for which a picture stands, and for how many of them a key cuts it short.
constexpr float kLogoTime = 3.0f;
constexpr float kLogoSkipTime = 1.0f;
constexpr float kFinalTime = 10.0f;
constexpr float kFinalSkipTime = 3.0f;

} // namespace

// The order is what keeps the player out of dead ends. Requests come before the overlay's notices, so each is
// weighed against the transition under way even in that transition's last frame. Esc comes last, so it knows
// of a fade that began in this one. Overlay and pictures run on real time, which no pause can stop.
Status CKGameInterface::Update(float dt)
{
    if (std::exchange(loadPending, false))
        BuildGame();

    switch (splashState) {
    case SplashState::Logo:
    case SplashState::LogoLeaving: UpdateLogo(); break;
    case SplashState::Running: UpdateScreens(dt); break;
    case SplashState::Final: UpdateFinal(); break;
    }
    ReadModeChanges();
    ReadScreenRequests();

    screens->fade.Update(frameTime);
    ReadNotices();
    ReadEscape();

    screens->records.SaveProgress();
    return Status::Ok;
}

void CKGameInterface::BuildGame()
{
    screens->hud.Init();
    GameModeChange{Step::ResumeGame}.Post();
    GameModeChange{Step::BuildGame}.Post();
    settings.gamePlaying = false;
}

void CKGameInterface::UpdateLogo()
{
    screens->splash.Update(frameTime);
    if (IsFading())
        return;

    splashTimer += frameTime;
    if (splashTimer > kLogoTime || (splashTimer <= kLogoSkipTime && AnyInput())) {
        splashState = SplashState::LogoLeaving;
        screens->fade.FadeIn();
        PlayMenuMusic();
    }
}

void CKGameInterface::UpdateFinal()
{
    screens->splash.Update(frameTime);
    if (IsFading())
        return;

    if (!screens->splash.IsTyping())
        splashTimer += frameTime;
    if (splashTimer > kFinalTime || (splashTimer < kFinalSkipTime && AnyInput())) {
        splashState = SplashState::Running;
        PlayMenuMusic();
        LeaveGame();
    }
}

void CKGameInterface::UpdateScreens(float dt)
{
    if (screens->lensFlare)
        screens->lensFlare->Update(dt);
    if (currentScreen->IsShown())
        currentScreen->Update(dt);
    // The world goes on to the end of the frame in which it is paused, and may well end the mission there.
    if (mode == Mode::Paused)
        screens->hud.ReadMessages();
}

void CKGameInterface::ReadModeChanges()
{
    Mode next = mode;
    for (const GameModeChange& change : GameModeChange::Posted()) {
        switch (change.step) {
        case Step::GameOn: next = next == Mode::Menus ? Mode::Playing : next; break;
        case Step::GameOff: next = Mode::Menus; break;
        case Step::ResumeGame:
        case Step::LeaveGame:
            kFirstFrame.Post();
            if (next != Mode::Menus)
                next = change.step == Step::ResumeGame ? Mode::Playing : Mode::Paused;
            break;
        case Step::NewGame:
            screens->hud.Init();
            GameModeChange{Step::GameOn}.Post();
            GameModeChange{Step::ResumeGame}.Post();
            break;
        case Step::GameLoaded: screens->briefing.ShowReady(); break;
        case Step::StartGame:
            frameTime = 0.0f;
            Begin(Transition::EnterGame);
            break;
        case Step::EndGame:
            settings.gamePlaying = false;
            Begin(Transition::LeaveGame);
            break;
        case Step::ExitGame: Begin(Transition::Exit); break;
        case Step::BuildGame: break; // for the application
        }
    }
    if (next != mode)
        SetMode(next);
}

// Only the first request of each kind counts. Between the pause box and the options there is no fade.
void CKGameInterface::ReadScreenRequests()
{
    const bool paused = mode == Mode::Paused;
    if (const auto changes = ChangeInterface::Posted(); changes.Any()) {
        const ChangeInterface change = *changes.begin();
        if (change.screen == kFinalScreen)
            Begin(Transition::ShowFinal);
        else
            RequestScreen(change.screen, change.cursor, paused && change.screen == kOptionsScreen);
    }
    if (const auto returns = ReturnInterface::Posted(); returns.Any()) {
        const ReturnInterface back = *returns.begin();
        RequestScreen(returnScreenName, back.cursor, paused);
    }
}

void CKGameInterface::RequestScreen(std::string_view name, glm::ivec2 cursor, bool atOnce)
{
    if (atOnce) {
        ShowScreen(name, cursor);
        return;
    }
    pendingScreenName = name;
    pendingCursorPosition = cursor;
    Begin(Transition::ChangeScreen);
}

void CKGameInterface::Begin(Transition transition)
{
    if (pending == Transition::None)
        screens->fade.FadeIn();
    pending = std::max(pending, transition);
    currentScreen->LockInput(true);
}

void CKGameInterface::ReadNotices()
{
    for (const CKMessage& message : Messages(kHudChannel)) {
        if (const auto bars = IndicatorBars::Read(message)) {
            screens->hud.ShowBars(bars->first != 0, bars->second != 0);
        } else if (kStartLoadGame.Is(message)) {
            loadPending = true;
        } else if (kFadedIn.Is(message)) {
            OnCovered();
        } else if (kFadedOut.Is(message)) {
            screens->fade.Show(false);
            // Building holds up the frame, so it waits until there is a briefing to read.
            if (CurrentScreenName() == kBriefingScreen)
                kStartLoadGame.Post();
        }
    }
}

void CKGameInterface::OnCovered()
{
    if (splashState == SplashState::LogoLeaving) {
        splashState = SplashState::Running;
        RestoreSounds();
    }
    switch (pending) {
    case Transition::None: break;
    case Transition::ChangeScreen: ShowScreen(pendingScreenName, pendingCursorPosition); break;
    case Transition::EnterGame: SetMode(Mode::Playing); break;
    case Transition::ShowFinal: ShowFinal(); break;
    case Transition::LeaveGame: LeaveGame(); break;
    case Transition::Exit: kExit.Post(); return; // the screen stays black
    }
    pending = Transition::None;
    screens->fade.FadeOut();
}

void CKGameInterface::LeaveGame()
{
    GameModeChange{Step::GameOff}.Post();
    GameModeChange{Step::LeaveGame}.Post();
    kFirstFrame.Post();
    SetMode(Mode::Menus);
}

void CKGameInterface::ShowFinal()
{
    HideAll();
    splashState = SplashState::Final;
    splashTimer = 0.0f;
    screens->splash.ShowFinal();
    menuMusic.Open("mainmenu.mp3", Playback::Once);
    menuMusic.Play();
    settings.gamePlaying = false;
}

// Esc acts when it is let go. Here it pauses a game or resumes it; the main menu reads it for itself, as its
// way out of the program.
void CKGameInterface::ReadEscape()
{
    for (const ActionKey& key : ActionKey::Posted()) {
        if (key.action != "esc" || key.pressed || IsFading() || splashState != SplashState::Running ||
            mode == Mode::Menus)
            continue;
        const bool pausing = mode == Mode::Playing;
        timeScale = pausing ? 0.0f : 1.0f;
        SetMode(pausing ? Mode::Paused : Mode::Playing);
    }
}
