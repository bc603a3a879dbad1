#pragma once

#include "screens/hud/KHudPart.h"

// An announcement above the middle of the screen. Two streaks race in from the sides, and where they cross
// they leave its words standing until the time is up.
class CKHudBanner {
public:
    struct Style {
        std::string_view left;
        std::string_view right;
        std::array<std::string_view, 6> texts;
        std::string_view sound;
        float height;   // of the words above the middle, in layout pixels
        float duration; // seconds
    };

    CKHudBanner(const CKInterface& screen, const Style& style);

    // From the beginning, even if one is running. A number that has no text shows the streaks alone. The
    // streaks run `height` screen pixels above the middle, or as high as the words with `streaksScaled`.
    void Start(int textNumber, bool streaksScaled = false);
    // True in the frame in which it ends.
    bool Update(float seconds);

private:
    void Hide() const;

    const Style& style;
    CKElement left;
    CKElement right;
    std::vector<CKElement> texts;
    CKSound* sound;

    bool active = false;
    int id = 0;
    float timer = 0.0f;
    float travelled = 0.0f;  // pixels, by each streak
    float streakLift = 0.0f; // pixels above the middle
};
