/*
 * Checks the model behind the options dialog without opening a window: the list of display modes,
 * the quality presets and the limits set by the hardware. The hardware is described by hand, so
 * the results don't depend on the machine running the tests. Choices go through Apply and Confirm
 * into Korvel.cfg, and Saved reads them back from there.
 */
#include "Korvel/core/KLoader.h"
#include "launcher/KStartOptions.h"
#include "platform/Desktop.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Options : public testing::Test {
protected:
    Options() { settings = {}; }

    // The saved values of these keys.
    std::string Saved(std::initializer_list<std::string> keys) const
    {
        // The added line break lets a key on the first line be found like the others, and only at
        // the start of a line. The value then begins after the break, the key and a space: for
        // "\nFSAA 1" that is index 6.
        const std::string file = "\n" + sandbox.Read("Korvel.cfg");
        std::string values;
        for (const std::string& key : keys) {
            const size_t value = file.find("\n" + key + " ") + key.size() + 2;
            values += (values.empty() ? "" : " ") + file.substr(value, file.find('\n', value) - value);
        }
        return values;
    }

    Sandbox sandbox;
    CKHardware hardware{.available = {},
                        .qualityLevels = 4,
                        .maxAnisotropy = 16,
                        .displayModes = ListDisplayModes({{1920, 1080}, {{1920, 1080}}})};
};

TEST_F(Options, ModesAreListedOnceAndSmallestFirstWithTheLayoutSizesThatFit)
{
    // 720 x 576 is too narrow and 900 x 500 too low for the smallest layout of 800 x 600. That
    // layout is added because it fits the desktop, whereas 1024 x 768 would be taller than 720.
    hardware.displayModes =
        ListDisplayModes({{1280, 720}, {{1280, 720}, {1280, 720}, {720, 576}, {900, 500}}});
    std::vector<std::string> texts;
    // Declaring the options inside the loop header keeps them alive while their entries are
    // visited.
    for (const CKStartOptions options(hardware); const CKChoice::Entry& entry : options.resolution.entries)
        texts.push_back(entry.text);
    EXPECT_THAT(texts, ElementsAre("800 x 600 x 16", "1280 x 720 x 16", "800 x 600 x 32", "1280 x 720 x 32"));
    EXPECT_THAT(ListDisplayModes({{640, 480}, {{640, 480}}}), IsEmpty());
}

TEST_F(Options, EachPresetSetsItsColumnWhateverWasThereBefore)
{
    const struct {
        QualityPreset preset;
        const char* switches;
        const char* lists;
    } cases[]{
        {QualityPreset::Perfect, "1 1 1 0 0 1 1 1 1 1 1", "1 3 16 1024 768 32 44100 16"},
        {QualityPreset::Normal, "0 1 0 1 1 0 0 0 0 0 0", "1 0 1 800 600 16 11025 8"},
        {QualityPreset::Good, "1 1 1 0 0 1 0 1 1 1 0", "1 0 1 1024 768 32 22050 8"},
    };
    // The cases share one sandbox, so Normal and Good are confirmed over the file left by the
    // preset before. Perfect takes what the hardware above allows: the last of 4 quality levels,
    // which is 3, and an anisotropy of 16.
    for (const auto& [preset, switches, lists] : cases) {
        CKStartOptions options(hardware);
        options.Apply(preset);
        options.Confirm();
        EXPECT_EQ(Saved({"Bloom", "DXT5", "Tails", "NoVE", "LowTex", "Gibs", "Rocket", "Lens", "Smoke",
                         "Sparks", "Radial"}),
                  switches);
        EXPECT_EQ(Saved({"FSAA", "Quality", "Anisotropy", "ScreenWidth", "ScreenHeight", "BitsPerPixel",
                         "Frequency", "BitRate"}),
                  lists);
    }
}

TEST_F(Options, WhatTheMachineLacksStaysOffThroughPresetsAndRereading)
{
    const std::string ambitious = "FSAA 1\nBloom 1\nDXT5 1\nJoystick 1\nScreenWidth 700\n";
    sandbox.Write("Korvel.cfg", ambitious);
    // This has to be set before the settings are read, since reading drops what isn't available.
    settings.available = {.fsaa = false, .bloom = false, .dxt5 = false, .joystick = false};
    CKLoader::ReadSettings(kSettingsFile);
    EXPECT_FALSE(settings.fsaa || settings.bloom || settings.dxt5 || settings.joystick);

    // Without display modes there is nothing to pick a size from, so even Perfect keeps the width
    // of 700 from the file. No quality levels are given either, and Quality is saved as -1.
    CKStartOptions options({.available = settings.available, .displayModes = {}});
    options.Apply(QualityPreset::Perfect);
    options.Confirm();
    EXPECT_EQ(Saved({"FSAA", "Bloom", "DXT5", "Joystick", "Quality", "ScreenWidth"}), "0 0 0 0 -1 700");
}

} // namespace
