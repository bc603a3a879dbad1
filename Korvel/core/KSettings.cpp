/*
 * Carries the global `settings` to and from a text file of "key value" lines. One table ties each
 * key to a member, and both directions walk it, so a new setting needs only a member and a table
 * line. Reading matches keys in any order and letter case, then drops what the machine lacks and
 * settles the screen size. Writing follows the order of the table.
 */
#include "Korvel/core/KSettings.h"

#include "Korvel/core/KFile.h"
#include "Korvel/core/KLoader.h"
#include "Korvel/core/KText.h"

#include <fmt/core.h>

#include <array>
#include <variant>

namespace {

constexpr int kLayoutWidth = 1024;
constexpr int kLayoutHeight = 768;
constexpr int kLongestScreenSide = 16384; // before any device has been asked

// `EndsGroup` puts a blank line behind the setting; `OnlyIfSet` leaves the setting out of the file
// while it is 0.
enum class Layout { Line, EndsGroup, OnlyIfSet };

// The pointer to member carries the field's type, which picks the overload of `Parse` and `Print`.
// A further type in the variant needs a `Parse` of its own and a `Print` that accepts it.
struct SettingLine {
    std::string_view key;
    std::variant<int CKSettings::*, float CKSettings::*, bool CKSettings::*> field;
    Layout layout = Layout::Line;
};

// In the order of the file.
constexpr std::array kSettingLines{
    SettingLine{"ScreenWidth", &CKSettings::screenWidth},
    SettingLine{"ScreenHeight", &CKSettings::screenHeight},
    SettingLine{"FullScreen", &CKSettings::fullScreen},
    SettingLine{"BitsPerPixel", &CKSettings::bitsPerPixel, Layout::EndsGroup},
    SettingLine{"Channels", &CKSettings::channels},
    SettingLine{"Frequency", &CKSettings::frequency},
    SettingLine{"BitRate", &CKSettings::bitRate, Layout::EndsGroup},
    SettingLine{"MusicVolume", &CKSettings::musicVolume},
    SettingLine{"SoundVolume", &CKSettings::soundVolume},
    SettingLine{"MotionBlur", &CKSettings::motionBlur},
    SettingLine{"Joystick", &CKSettings::joystick},
    SettingLine{"Bloom", &CKSettings::bloom},
    SettingLine{"FSAA", &CKSettings::fsaa},
    SettingLine{"DXT5", &CKSettings::dxt5},
    SettingLine{"Mouse", &CKSettings::mouseSpeed},
    SettingLine{"Tails", &CKSettings::tails},
    SettingLine{"LowTex", &CKSettings::lowTex},
    SettingLine{"NoVE", &CKSettings::noVE},
    SettingLine{"Invert", &CKSettings::invert},
    SettingLine{"Sharpen", &CKSettings::sharpen},
    SettingLine{"Gibs", &CKSettings::gibs},
    SettingLine{"Rocket", &CKSettings::rocket},
    SettingLine{"Lens", &CKSettings::lens},
    SettingLine{"Smoke", &CKSettings::smoke},
    SettingLine{"Sparks", &CKSettings::sparks},
    SettingLine{"Radial", &CKSettings::radial},
    SettingLine{"Quality", &CKSettings::quality},
    SettingLine{"SimpleControls", &CKSettings::simpleControls, Layout::EndsGroup},
    SettingLine{"Anisotropy", &CKSettings::anisotropy},
    SettingLine{"GodMode", &CKSettings::godMode, Layout::OnlyIfSet},
    SettingLine{"AllLevels", &CKSettings::allLevels, Layout::OnlyIfSet},
};

void Parse(std::string_view text, int& value)
{
    value = ToInt(text);
}

void Parse(std::string_view text, float& value)
{
    value = ToFloat(text);
}

void Parse(std::string_view text, bool& value)
{
    // Any number but 0 counts as true. A word such as "true" begins with no number and so reads as
    // false.
    value = ToInt(text) != 0;
}

// Booleans are promoted, and come out as 0 or 1.
std::string Print(int value)
{
    return std::to_string(value);
}

std::string Print(float value)
{
    // Two decimals are kept, so a value of 0.333 comes back from the file as 0.33.
    return fmt::format("{:.2f}", value);
}

// The key must arrive in lower case, because only the table's side is lowered here. An unknown key
// changes nothing.
void ReadSetting(std::string_view key, std::string_view value)
{
    for (const SettingLine& line : kSettingLines)
        if (ToLower(line.key) == key)
            std::visit([&](auto field) { Parse(value, settings.*field); }, line.field);
}

} // namespace

void CKSettings::DropUnavailable()
{
    // The masks can only clear a flag: what the player has switched off stays off even where it is
    // available.
    fsaa &= available.fsaa;
    bloom &= available.bloom;
    dxt5 &= available.dxt5;
    if (!available.joystick)
        joystick = 0;
}

void CKSettings::SettleScreenSize(int longestSide)
{
    if (screenWidth < 1 || screenHeight < 1 || screenWidth > longestSide || screenHeight > longestSide) {
        screenWidth = CKSettings().screenWidth;
        screenHeight = CKSettings().screenHeight;
    }
    const bool stretched = screenWidth > kLayoutWidth;
    interfaceScaleX = stretched ? float(screenWidth) / kLayoutWidth : 1.0f;
    interfaceScaleY = stretched ? float(screenHeight) / kLayoutHeight : 1.0f;
}

Status CKLoader::ReadSettings(std::string_view path)
{
    CKFileReader file(path);
    const Status status = file.Load();
    // A line with fewer than two fields is passed over, and a key that is missing leaves its
    // setting as it was. If a key comes twice, the later line wins.
    for (CKTextReader lines(file.GetData()); lines.NextLine();)
        if (const CKFields fields(lines.Line(), ' '); fields.Count() >= 2)
            ReadSetting(ToLower(fields.Text(0)), fields.Text(1));
    // These two run whatever the status, so the settings are settled even after a failed load.
    settings.DropUnavailable();
    settings.SettleScreenSize(kLongestScreenSide);
    return status;
}

Status CKLoader::WriteSettings(std::string_view path)
{
    CKFileWriter file(path);
    for (const SettingLine& line : kSettingLines) {
        const std::string value = std::visit([](auto field) { return Print(settings.*field); }, line.field);
        // The test is on the printed text, so it suits integers and booleans; a float of zero
        // prints as "0.00" and would still be written.
        if (line.layout == Layout::OnlyIfSet && value == "0")
            continue;
        file.WriteBytes(fmt::format("{} {}\n", line.key, value));
        if (line.layout == Layout::EndsGroup)
            file.WriteBytes("\n");
    }
    return file.Save();
}
