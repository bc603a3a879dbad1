/*
 * One shared spelling for those who ask for a screen and the table that lists them.
 */
#pragma once

#include <string_view>

// The names by which screens are asked for on the bus.
constexpr std::string_view kMainMenuScreen = "main_menu";
// The main menu also compares its control names with this one, so a change must be matched in its
// layout.
constexpr std::string_view kRecordsScreen = "credits";
constexpr std::string_view kOptionsScreen = "options";
constexpr std::string_view kMissionListScreen = "load_game";
constexpr std::string_view kAuthorsScreen = "authors";
constexpr std::string_view kDifficultyScreen = "select_level";
constexpr std::string_view kPauseScreen = "sure";
constexpr std::string_view kHudScreen = "hud";
constexpr std::string_view kBriefingScreen = "loading";
constexpr std::string_view kFinalScreen = "final";
