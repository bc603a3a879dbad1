/*
 * Matches the slots of the layout with the missions of the campaign, and starts the campaign at
 * the one clicked.
 */
#include "screens/KLoadGame.h"

#include "screens/KCampaign.h"
#include "screens/KScreenNames.h"

namespace {

constexpr std::string_view kSlot = "save";

} // namespace

Status CKLoadGame::Init()
{
    const Status status = CKMenuScreen::Init();
    // The handles look their windows up when they are made, so the base class has to go first.
    slots = ElementRow<CKTextElement>(*this, kSlot, kMissionCount);
    return status;
}

void CKLoadGame::Show(bool show)
{
    CKMenuScreen::Show(show);
    if (show)
        RefreshSlots();
}

void CKLoadGame::RefreshSlots()
{
    int number = 0;
    for (const CKTextElement& slot : slots)
        slot.SetEnabled(IsMissionOpen(++number));
}

void CKLoadGame::OnClick(std::string_view control)
{
    if (control == "menu")
        GoBack();
    for (int index = 0; index < kMissionCount; ++index) {
        // Slots count from 1 and missions from 0: "save3" begins at index 2.
        if (control == Numbered(kSlot, index + 1)) {
            BeginCampaignAt(index);
            GoTo(kDifficultyScreen);
        }
    }
}
