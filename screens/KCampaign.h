#pragma once

#include "Korvel/core/KSettings.h"

#include <algorithm>

constexpr int kMissionCount = 16;

// Missions are numbered from 1 here, and `levelsUnlocked` is the first that is still closed.
inline bool IsMissionOpen(int number)
{
    return number < settings.levelsUnlocked || settings.allLevels;
}

// Opens every mission up to the current one. A mission that has been reached can be chosen again.
inline void OpenCurrentMission()
{
    settings.levelsUnlocked = std::max(settings.levelsUnlocked, settings.missionIndex + 2);
}

// The score counts from 0 again.
inline void BeginCampaignAt(int missionIndex)
{
    settings.missionIndex = missionIndex;
    settings.campaignScore = 0;
}
