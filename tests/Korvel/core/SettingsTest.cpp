/*
 * Checks the settings file and the string table as CKLoader reads and writes them. Settings travel
 * through the global settings object: Read writes a text into the sandbox and loads it, the test
 * looks at the fields, and Written saves them and returns the resulting text. The strings go into
 * a global table of their own.
 */
#include "Korvel/core/KLoader.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/core/KStrings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

namespace {

class Settings : public testing::Test {
protected:
    // The object is global, so it is reset before the test and again after it, for the sake of
    // tests in other fixtures.
    Settings() { settings = {}; }
    ~Settings() override { settings = {}; }

    // A failed ASSERT returns from this function only; the calling test carries on.
    void Read(std::string_view text)
    {
        sandbox.Write(kSettingsFile, text);
        ASSERT_EQ(CKLoader::ReadSettings(kSettingsFile), Status::Ok);
    }

    std::string Written()
    {
        EXPECT_EQ(CKLoader::WriteSettings(kSettingsFile), Status::Ok);
        return sandbox.Read(kSettingsFile);
    }

    Sandbox sandbox;
};

} // namespace

TEST_F(Settings, AFileWithNoDefaultInItIsWrittenBackAsItWas)
{
    constexpr std::string_view file = "ScreenWidth 800\nScreenHeight 600\nFullScreen 1\nBitsPerPixel 32\n\n"
                                      "Channels 1\nFrequency 44100\nBitRate 16\n\n"
                                      "MusicVolume 0.25\nSoundVolume 0.75\nMotionBlur 0.10\nJoystick "
                                      "0\nBloom 1\nFSAA 1\nDXT5 1\nMouse 0.90\n"
                                      "Tails 0\nLowTex 1\nNoVE 1\nInvert 0\nSharpen 1\nGibs 1\nRocket "
                                      "1\nLens 1\nSmoke 1\nSparks 1\nRadial 1\n"
                                      "Quality 3\nSimpleControls 0\n\n"
                                      "Anisotropy 8\nGodMode 1\nAllLevels 1\n";
    // At the defaults, Anisotropy is the last line. GodMode and AllLevels are left out, although
    // both are written once they are set to 1.
    EXPECT_TRUE(Written().ends_with("\n\nAnisotropy 1\n"));
    Read(file);
    // The comparison is exact, so it also fixes the order of keys, the blank lines and the two
    // decimals, as in 0.10.
    EXPECT_EQ(Written(), file);
}

TEST_F(Settings, ASloppyFileIsReadAsWellAsItCanBe)
{
    // Key case and carriage returns do not matter, the later of two equal keys wins, and words
    // after the value are ignored. Mouse without a value ends up at 0.5, whereas Frequency with a
    // word in place of its number becomes 0.
    Read("fullSCREEN 7\r\nMusicVolume 0.1\nMusicVolume 0.333 loud\nMouse\nColour 3\nFrequency high\n// Bloom "
         "1");
    EXPECT_TRUE(settings.fullScreen);
    EXPECT_EQ(settings.musicVolume, 0.333f);
    EXPECT_EQ(settings.mouseSpeed, 0.5f);
    EXPECT_EQ(settings.frequency, 0);
    EXPECT_FALSE(settings.bloom);
}

TEST_F(Settings, TheInterfaceScaleFollowsAScreenSizeThatWorks)
{
    // The scale is measured against 1024x768: 1280 / 1024 = 1.25 and 1152 / 768 = 1.5. It does not
    // go below 1, though 640 / 1024 would be 0.625. The steps share one settings object: a height
    // of 1152 left over from the first would give the second a scale of 1.5. An unusable size
    // falls back to the default width.
    const struct {
        std::string_view file;
        int width;
        Vec2 scale;
    } steps[] = {
        {"ScreenWidth 1280\nScreenHeight 1152", 1280, {1.25f, 1.5f}},
        {"ScreenWidth 1024", 1024, {1, 1}},
        {"ScreenWidth 2048\nScreenHeight 0", 640, {1, 1}},
        {"ScreenWidth -800", 640, {1, 1}},
        {"ScreenWidth 9999999", 640, {1, 1}},
    };
    for (const auto& [file, width, scale] : steps) {
        Read(file);
        EXPECT_EQ(settings.screenWidth, width) << file;
        EXPECT_EQ(Vec2(settings.interfaceScaleX, settings.interfaceScaleY), scale) << file;
    }
}

TEST(Strings, AreLoadedByExactKeyWithTheLevelNumbersFixed)
{
    Sandbox sandbox;
    LogCapture log;
    // This has to run before the file is written, as it tests the load without one.
    EXPECT_EQ(CKLoader::LoadStrings(), Status::Fail);
    EXPECT_TRUE(log.Contains("DXError"));

    // The later a wins, blanks around fields are dropped, and a third field is ignored. Quotes
    // protect both the delimiter and a lone blank. The bare A leaves the earlier text alone.
    // level3 and level16 get their number in three digits whatever the file says, even if it lacks
    // them, while level17 keeps its own text.
    sandbox.Write("Korvel/Korvel.str",
                  "a^first\n a ^ second ^ third\nA^\"x^y\"\nblank^\" \"\nA\nlevel3^three\nlevel17^more");
    ASSERT_EQ(CKLoader::LoadStrings(), Status::Ok);
    const std::pair<std::string, std::string> expected[] = {
        {"a", "second"},   {"A", "x^y"},       {"blank", " "},
        {"level3", "003"}, {"level16", "016"}, {"level17", "more"},
    };
    for (const auto& [key, text] : expected)
        EXPECT_EQ(stringTable[key], text);
}
