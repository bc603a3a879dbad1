#pragma once

#include "Korvel/core/KLoopEntity.h"
#include "Korvel/core/KMath.h"

#include <memory>
#include <string_view>

class CKGameHud;
class CKInterface;

// The screen manager: it owns every screen, updates those that are on view, and leads the player from the
// logo through the menus into a game and out again. Screens never switch themselves. They ask on the bus, and
// as a rule the manager covers the screen with the fade overlay, makes the change in the dark, and uncovers
// it. In the same way it asks the application to build a game and to tear it down. It must update first in a
// frame.
class CKGameInterface final : public CKLoopEntity {
public:
    CKGameInterface();
    ~CKGameInterface() override;

    Status Init() override;
    Status Update(float dt) override;

    // What the player sees: "logo", "main_menu", "select_level", "load_game", "options", "authors",
    // "credits", "loading", "hud", "sure" or "final".
    std::string_view CurrentScreenName() const;
    const CKInterface& CurrentScreen() const;
    bool IsFading() const;
    const CKGameHud& Hud() const;

    // The player's sound volume, while the logo or the briefing keeps the one in the settings at 0. Set it
    // before `Init`.
    float savedSoundVolume = 0.0f;

private:
    enum class SplashState { Logo, LogoLeaving, Running, Final };
    enum class Mode { Menus, Playing, Paused };
    // What is done once the overlay covers the screen. None of these gives way to one that stands before it.
    enum class Transition { None, ChangeScreen, EnterGame, ShowFinal, LeaveGame, Exit };

    struct Screens;

    // KGameInterface.cpp: switching
    void ShowScreen(std::string_view name, glm::ivec2 cursor);
    void HideAll();
    void PrepareBriefing();
    void SetMode(Mode newMode);
    void ShowMenuAfterGame();
    void MuteSounds();
    void RestoreSounds();
    static void PlayMenuMusic();

    // KGameInterfaceUpdate.cpp: the frame
    void BuildGame();
    void UpdateLogo();
    void UpdateFinal();
    void UpdateScreens(float dt);
    void ReadModeChanges();
    void ReadScreenRequests();
    void ReadNotices();
    void ReadEscape();
    void RequestScreen(std::string_view name, glm::ivec2 cursor, bool atOnce);
    void Begin(Transition transition);
    void OnCovered();
    void LeaveGame();
    void ShowFinal();

    std::unique_ptr<Screens> screens;
    CKInterface* currentScreen = nullptr;
    std::string_view currentScreenName;
    std::string_view returnScreenName;

    SplashState splashState = SplashState::Logo;
    float splashTimer = 0.0f; // seconds for which the picture has stood complete
    Mode mode = Mode::Menus;

    Transition pending = Transition::None;
    std::string pendingScreenName;
    glm::ivec2 pendingCursorPosition{0};
    bool loadPending = false; // the briefing is on view, and its game is to be built
    bool muted = false;
};
