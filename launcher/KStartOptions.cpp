/*
 * Holds an editable copy of the settings between the options dialog's controls and the settings
 * file. The constructor fills the switches and lists from `settings` and the hardware, `Apply`
 * changes only this copy, and `Confirm` writes it back and saves it. One table pairs the plain
 * switches with their settings for both directions, so a new plain switch needs just one row
 * there.
 */
#include "launcher/KStartOptions.h"

#include "Korvel/core/KLoader.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace {

// The switches that are a setting as it stands.
constexpr std::pair<CKSwitch CKStartOptions::*, bool CKSettings::*> kPlainSwitches[]{
    {&CKStartOptions::bloom, &CKSettings::bloom},
    {&CKStartOptions::radial, &CKSettings::radial},
    {&CKStartOptions::lowTex, &CKSettings::lowTex},
    {&CKStartOptions::dxt5, &CKSettings::dxt5},
    {&CKStartOptions::tails, &CKSettings::tails},
    {&CKStartOptions::gibs, &CKSettings::gibs},
    {&CKStartOptions::rocket, &CKSettings::rocket},
    {&CKStartOptions::lens, &CKSettings::lens},
    {&CKStartOptions::smoke, &CKSettings::smoke},
    {&CKStartOptions::sparks, &CKSettings::sparks},
    {&CKStartOptions::simpleControls, &CKSettings::simpleControls},
    {&CKStartOptions::invert, &CKSettings::invert},
};

// One value each for normal, good and perfect quality.
template <typename Value>
using ByPreset = std::array<Value, 3>;

// A switch without a row here, such as `joystick`, is left alone by the presets.
constexpr std::pair<CKSwitch CKStartOptions::*, ByPreset<bool>> kPresetSwitches[]{
    {&CKStartOptions::bloom, {false, true, true}},   {&CKStartOptions::dxt5, {true, true, true}},
    {&CKStartOptions::tails, {false, true, true}},   {&CKStartOptions::animatedLights, {false, true, true}},
    {&CKStartOptions::lowTex, {true, false, false}}, {&CKStartOptions::gibs, {false, true, true}},
    {&CKStartOptions::rocket, {false, false, true}}, {&CKStartOptions::lens, {false, true, true}},
    {&CKStartOptions::smoke, {false, true, true}},   {&CKStartOptions::sparks, {false, true, true}},
    {&CKStartOptions::radial, {false, false, true}},
};

constexpr ByPreset<int> kFrequencies{11025, 22050, 44100};
constexpr ByPreset<int> kPresetBitRates{8, 8, 16};
constexpr CKDisplayMode kGoodMode{.bitsPerPixel = 32, .width = 1024, .height = 768};

} // namespace

void CKChoice::Select(int value)
{
    const auto entry = std::ranges::find(entries, value, &Entry::value);
    // A value that isn't listed selects the first entry; in an empty list `selected` is 0 as well.
    // Among the frequencies, 22050 gives 1 and 48000 gives 0.
    selected = entry == entries.end() ? 0 : entry - entries.begin();
}

CKStartOptions::CKStartOptions(CKHardware hardware) : hardware(std::move(hardware))
{
    FillSwitches();
    FillLists();
}

void CKStartOptions::FillSwitches()
{
    for (const auto& [box, setting] : kPlainSwitches)
        (this->*box).on = settings.*setting;
    // The setting says what is off and the box what is on, so it is turned round here and again in
    // `Confirm`.
    animatedLights.on = !settings.noVE;
    joystick.on = settings.joystick != 0;

    bloom.enabled = hardware.available.bloom;
    dxt5.enabled = hardware.available.dxt5;
    joystick.enabled = hardware.available.joystick;
}

void CKStartOptions::FillLists()
{
    // With a single level there is nothing to choose, and the list stays empty.
    if (hardware.available.fsaa && hardware.qualityLevels > 1)
        for (int level = 0; level < hardware.qualityLevels; ++level)
            antialiasing.entries.push_back({fmt::format("Quality {}", level), level});
    for (int level = 1; level <= hardware.maxAnisotropy; ++level)
        anisotropy.entries.push_back({fmt::format("Level {}", level), level});
    // The value is the mode's index in `hardware.displayModes`, through which `Confirm` finds the
    // mode again. That list must not change afterwards.
    for (int index = 0; const CKDisplayMode& mode : hardware.displayModes)
        resolution.entries.push_back(
            {fmt::format("{} x {} x {}", mode.width, mode.height, mode.bitsPerPixel), index++});
    for (const int hertz : kFrequencies)
        frequency.entries.push_back({fmt::format("{} Hz", hertz), hertz});
    for (const int bits : {8, 16})
        bitRate.entries.push_back({fmt::format("{} bit", bits), bits});

    // Selecting searches the entries, so it has to wait until the lists are full.
    antialiasing.Select(settings.quality);
    anisotropy.Select(settings.anisotropy);
    SelectMode({settings.bitsPerPixel, settings.screenWidth, settings.screenHeight});
    frequency.Select(settings.frequency);
    bitRate.Select(settings.bitRate);
}

void CKStartOptions::SelectMode(const CKDisplayMode& mode)
{
    // For an unknown mode the index is the number of modes, which no entry has as its value, so
    // `Select` falls back to the first.
    resolution.Select(int(std::ranges::find(hardware.displayModes, mode) - hardware.displayModes.begin()));
}

void CKStartOptions::Apply(QualityPreset preset)
{
    // The preset's number is the column in the tables, so the enumerators must keep the order
    // normal, good, perfect.
    const auto column = static_cast<size_t>(preset);
    // A disabled box keeps its state, so no preset can switch on what the hardware lacks.
    for (const auto& [member, states] : kPresetSwitches)
        if (CKSwitch& box = this->*member; box.enabled)
            box.on = states[column];

    const bool perfect = preset == QualityPreset::Perfect;
    // Levels count from 0, so four of them make 3 the best. With none, the -1 is not found and the
    // selection stays at 0.
    antialiasing.Select(perfect ? hardware.qualityLevels - 1 : 0);
    anisotropy.Select(perfect ? hardware.maxAnisotropy : 1);
    // The modes are sorted, so the first is the smallest at the lowest depth.
    if (preset == QualityPreset::Normal)
        resolution.selected = 0;
    else
        SelectMode(kGoodMode);
    frequency.Select(kFrequencies[column]);
    bitRate.Select(kPresetBitRates[column]);
}

void CKStartOptions::Confirm() const
{
    // Without modes there is nothing to index, and the size and depth in the settings stay as they
    // were.
    if (!resolution.entries.empty()) {
        const CKDisplayMode& mode = hardware.displayModes[resolution.Value()];
        settings.screenWidth = mode.width;
        settings.screenHeight = mode.height;
        settings.bitsPerPixel = mode.bitsPerPixel;
    }
    settings.frequency = frequency.Value();
    settings.bitRate = bitRate.Value();
    settings.quality = antialiasing.Value();
    settings.anisotropy = anisotropy.Value();
    settings.fsaa = hardware.available.fsaa;

    for (const auto& [box, setting] : kPlainSwitches)
        settings.*setting = (this->*box).on;
    settings.noVE = !animatedLights.on;
    // Any number but 0 was read as on; it goes back as 1.
    settings.joystick = joystick.on ? 1 : 0;

    // Saved last, when every setting has its new value.
    CKLoader::WriteSettings(kSettingsFile);
}
