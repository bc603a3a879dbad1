#pragma once

#include "Korvel/core/KMath.h"

#include <string_view>

constexpr std::string_view kSettingsFile = "Korvel.cfg";

// The settings that not every machine can honour. Each counts as available until a probe has found otherwise.
struct CKAvailable {
    bool fsaa = true;
    bool bloom = true;
    bool dxt5 = true;
    bool joystick = true;
};

// The player's choices, which the settings file keeps, and the little game state that several floors share,
// which it does not.
struct CKSettings {
    // Display
    int screenWidth = 640;
    int screenHeight = 480;
    bool fullScreen = false;
    int bitsPerPixel = 16;
    bool fsaa = false;
    int quality = 0;    // highest antialiasing level to use
    int anisotropy = 1; // on from 2
    bool dxt5 = false;
    bool lowTex = false;

    // Special effects
    bool bloom = false;
    bool sharpen = false;
    float motionBlur = 0.0f; // the time bonuses drive this too
    bool radial = false;     // the view streaks outward while zoomed
    bool noVE = false;       // ships go without their animated lights
    bool tails = true;       // contrails
    bool gibs = false;       // wreckage
    bool rocket = false;     // rocket smoke
    bool lens = false;       // lens flare
    bool smoke = false;      // damaged ships burn
    bool sparks = false;

    // Sound
    int channels = 2;
    int frequency = 22050;
    int bitRate = 8; // bits per sample
    float musicVolume = 0.5f;
    float soundVolume = 0.5f; // 0 while a game is loading

    // Controls
    int joystick = 1;
    float mouseSpeed = 0.5f;
    bool invert = true;
    bool simpleControls = true;

    // Cheats
    bool godMode = false;
    bool allLevels = false;

    // The campaign
    int difficulty = 0;   // 0 "novice" to 3 "superman"
    int missionIndex = 0; // from 0
    int campaignScore = 0;
    int levelsUnlocked = 2;

    // The game in progress
    bool gameLoaded = false;  // a world is built
    bool gamePlaying = false; // the player is at the controls
    bool gamePaused = false;  // a menu stands in for the HUD
    float laserRange = 0.0f;
    float rocketRange = 0.0f;
    float viewRange = 200.0f; // 400 while zoomed
    float spreadRadius = 0.0f;
    Vec3 missionTarget{0.0f};

    // Layouts are drawn for screens up to 1024 pixels wide and stretched by these factors beyond that.
    float interfaceScaleX = 1.0f;
    float interfaceScaleY = 1.0f;

    CKAvailable available{};

    glm::ivec2 ScreenSize() const { return {screenWidth, screenHeight}; }

    // Switches off what is not available. Reading the file ends with this, so it cannot bring any of it back.
    void DropUnavailable();

    // Puts the default in place of a screen size that cannot work, and derives the interface scale.
    void SettleScreenSize(int longestSide);
};

inline CKSettings settings;
