/*
 * Stops time while the box is on view and starts it again when the player answers yes or no.
 */
#include "screens/KSure.h"

#include "Korvel/core/KGlobals.h"
#include "Korvel/messages/KScreenMessages.h"
#include "screens/KCampaign.h"
#include "screens/KScreenNames.h"

namespace {

using Step = GameModeChange::Step;

void Resume()
{
    GameModeChange{Step::GameOn}.Post();
    GameModeChange{Step::ResumeGame}.Post();
    timeScale = 1.0f;
}

} // namespace

Status CKSure::Update(float /*dt*/)
{
    // Set again in every shown frame; here only Resume puts it back to 1, so opening the options
    // leaves it at 0.
    if (IsShown())
        timeScale = 0.0f;
    return CKMenuScreen::Update(frameTime);
}

void CKSure::OnClick(std::string_view control)
{
    if (control == "yes") {
        GameModeChange{Step::EndGame}.Post();
        Resume(); // it is the game that fades away, not this box
        OpenCurrentMission();
    } else if (control == "no") {
        Resume();
    } else if (control == "options") {
        GoTo(kOptionsScreen);
    }
}
