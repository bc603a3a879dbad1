#pragma once

#include "launcher/KHardware.h"

#include <string>

// What a check box holds.
struct CKSwitch {
    bool on = false;
    bool enabled = true;
};

// What a drop-down list holds. An empty one is disabled.
struct CKChoice {
    struct Entry {
        std::string text;
        int value = 0;
    };

    // The first entry if none has that value.
    void Select(int value);
    // -1 if the list is empty.
    int Value() const { return entries.empty() ? -1 : entries[selected].value; }

    std::vector<Entry> entries;
    size_t selected = 0;
};

enum class QualityPreset { Normal, Good, Perfect };

// A working copy of the settings that the Options dialog offers, limited to what the machine can do. Nothing
// reaches `settings` before `Confirm`; to cancel is to let the copy go.
class CKStartOptions {
public:
    explicit CKStartOptions(CKHardware hardware);

    void Apply(QualityPreset preset);

    // Stores everything in `settings` and writes the settings file.
    void Confirm() const;

    CKChoice resolution, anisotropy, antialiasing, frequency, bitRate;
    CKSwitch bloom, radial, lowTex, dxt5;
    CKSwitch animatedLights, tails, gibs, rocket, lens, smoke, sparks;
    CKSwitch joystick, simpleControls, invert;

private:
    void FillSwitches();
    void FillLists();
    void SelectMode(const CKDisplayMode& mode);

    CKHardware hardware;
};
