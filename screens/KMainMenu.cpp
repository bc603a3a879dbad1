/*
 * Turns clicks and the Esc key into requests: another screen, the end of the program, or a
 * shortcut opened through the shell. The base class hands over clicks by control name during its
 * Update, and Esc is read afterwards from the posted keys. Both ways out post the same ExitGame
 * step.
 */
#include "screens/KMainMenu.h"

#include "Korvel/messages/KInputMessages.h"
#include "Korvel/messages/KScreenMessages.h"
#include "platform/Shell.h"
#include "screens/KCampaign.h"
#include "screens/KScreenNames.h"

#include <utility>

namespace {

struct Shortcut {
    std::string_view control;
    std::string_view file; // in the game folder
};

constexpr std::array kShortcuts{
    Shortcut{"mirtoplay", "website.url"},
    Shortcut{"moregames", "moregames.url"},
    Shortcut{"tellafriend", "tellafriend.url"},
    Shortcut{"subscribe", "subscribe.url"},
};

} // namespace

Status CKMainMenu::Update(float dt)
{
    if (!IsShown())
        return Status::Ok;
    if (const Status status = CKMenuScreen::Update(dt); Failed(status))
        return status;
    ReadEscape();
    return Status::Ok;
}

void CKMainMenu::Show(bool show)
{
    CKMenuScreen::Show(show);
    // A press from before the menu was hidden is dropped, so its late release finds the flag
    // false.
    if (!show)
        escapeDown = false;
}

void CKMainMenu::ReadEscape()
{
    for (const ActionKey& key : ActionKey::Posted()) {
        if (key.action != "esc")
            continue;
        // The exchange clears the flag as it reads it, so one press followed by two releases posts
        // a single exit.
        if (key.pressed)
            escapeDown = true;
        else if (std::exchange(escapeDown, false))
            GameModeChange{GameModeChange::Step::ExitGame}.Post();
    }
}

void CKMainMenu::OnClick(std::string_view control)
{
    if (control == "new_game") {
        settings.gameLoaded = false;
        BeginCampaignAt(0);
        GoTo(kDifficultyScreen);
    } else if (control == "load_game") {
        settings.gameLoaded = false;
        GoTo(kMissionListScreen);
    } else if (control == kOptionsScreen || control == kAuthorsScreen || control == kRecordsScreen) {
        // These controls are named like their screens, so the name goes on unchanged.
        GoTo(control);
    } else if (control == "exit") {
        GameModeChange{GameModeChange::Step::ExitGame}.Post();
    } else if (const auto shortcut = std::ranges::find(kShortcuts, control, &Shortcut::control);
               shortcut != kShortcuts.end()) {
        platform::ShellOpen("", shortcut->file);
    }
}
