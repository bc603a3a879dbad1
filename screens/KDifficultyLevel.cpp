/*
 * Writes the clicked level into the settings before asking for the briefing; "menu" goes back and
 * leaves the setting as it was.
 */
#include "screens/KDifficultyLevel.h"

#include "Korvel/core/KSettings.h"
#include "Korvel/messages/KRecord.h"
#include "screens/KScreenNames.h"

namespace {

constexpr std::array<std::string_view, 4> kLevels{"novice", "experienced", "professional", "superman"};

} // namespace

void CKDifficultyLevel::OnClick(std::string_view control)
{
    if (const auto level = EnumNamed<int>(kLevels, control)) {
        settings.difficulty = *level;
        GoTo(kBriefingScreen);
    } else if (control == "menu") {
        GoBack();
    }
}
