/*
 * Links the controls of the options layout to fields of the global settings through two tables. A
 * click looks its name up in both, changes the field, then redraws all controls and passes the
 * volumes on to the audio. A new slider or switch needs only a row in its table.
 */
#include "screens/KOptions.h"

#include "Korvel/audio/KMusic.h"
#include "Korvel/core/KSettings.h"

#include <algorithm>

namespace {

constexpr int kSteps = 6;
constexpr float kStep = 1.0f / kSteps;

struct Slider {
    // A pointer to a member, so one loop can read and write any of the three settings.
    float CKSettings::*value; // 0..1
    std::string_view down;
    std::string_view up;
    std::string_view segments;
};

constexpr std::array kSliders{
    Slider{&CKSettings::soundVolume, "min_sound", "max_sound", "ss"},
    Slider{&CKSettings::musicVolume, "min_music", "max_music", "m"},
    Slider{&CKSettings::mouseSpeed, "min_blur", "max_blur", "b"},
};

// Two buttons in one place, of which the one on view tells the state.
struct Switch {
    bool CKSettings::*value;
    std::string_view off;
    std::string_view on;
};

constexpr std::array kSwitches{
    Switch{&CKSettings::invert, "invert_y", "invert_y2"},
    Switch{&CKSettings::simpleControls, "control", "control2"},
};

float Stepped(float value, float step)
{
    return std::clamp(value + step, 0.0f, 1.0f);
}

int LitSegments(float value)
{
    return value <= 0.0f ? 0 : Truncate(1.0f + value * (kSteps - 0.5f));
}

} // namespace

void CKOptions::Show(bool show)
{
    CKMenuScreen::Show(show);
    // Values changed while the menu was hidden are picked up here.
    if (show)
        ShowSettings();
}

void CKOptions::OnClick(std::string_view control)
{
    if (control == "menu") {
        GoBack();
        return;
    }
    for (const Slider& slider : kSliders)
        if (control == slider.down || control == slider.up)
            settings.*slider.value = Stepped(settings.*slider.value, control == slider.up ? kStep : -kStep);
    // Either button of a pair flips the value, since only the one that tells the present state is
    // on view.
    for (const Switch& toggle : kSwitches)
        if (control == toggle.off || control == toggle.on)
            settings.*toggle.value = !(settings.*toggle.value);

    ShowSettings();
    audio.ApplySoundVolume();
    menuMusic.SetVolume(settings.musicVolume);
    gameMusic.SetVolume(settings.musicVolume);
}

void CKOptions::ShowSettings() const
{
    for (const Slider& slider : kSliders) {
        const int lit = LitSegments(settings.*slider.value);
        for (int number = 1; number <= kSteps; ++number)
            CKElement(*this, Numbered(slider.segments, number)).SetVisible(number <= lit);
    }
    for (const Switch& toggle : kSwitches) {
        CKElement(*this, toggle.off).SetVisible(!(settings.*toggle.value));
        CKElement(*this, toggle.on).SetVisible(settings.*toggle.value);
    }
}
