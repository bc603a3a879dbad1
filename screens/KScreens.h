#pragma once

#include "Korvel/interface/KLensFlare.h"
#include "screens/KAuthors.h"
#include "screens/KCredits.h"
#include "screens/KDifficultyLevel.h"
#include "screens/KFade.h"
#include "screens/KGameHud.h"
#include "screens/KGameInterface.h"
#include "screens/KLoadGame.h"
#include "screens/KLoading.h"
#include "screens/KMainMenu.h"
#include "screens/KOptions.h"
#include "screens/KScreenNames.h"
#include "screens/KSplash.h"
#include "screens/KSure.h"

// Every screen there is, for the screen manager's eyes only.
struct CKGameInterface::Screens {
    struct Named {
        std::string_view name;
        CKInterface* screen;
    };

    CKMainMenu mainMenu;
    CKCredits records;
    CKOptions options;
    CKLoadGame missionList;
    CKAuthors authors;
    CKDifficultyLevel difficulty;
    CKSure pauseBox;
    CKGameHud hud;
    CKLoading briefing;

    // Of these, one at most is shown.
    const std::array<Named, 9> named{{
        {kMainMenuScreen, &mainMenu},
        {kRecordsScreen, &records},
        {kOptionsScreen, &options},
        {kMissionListScreen, &missionList},
        {kAuthorsScreen, &authors},
        {kDifficultyScreen, &difficulty},
        {kPauseScreen, &pauseBox},
        {kHudScreen, &hud},
        {kBriefingScreen, &briefing},
    }};

    // These lie over or under the others, or stand in for them.
    CKFade fade;
    CKSplash splash;
    std::optional<CKLensFlare> lensFlare;
};
