/*
 * Builds at compile time a table whose index is the key code, and finds a key by searching the
 * table for its name. "Space", for example, is third in the run from 0x37, so its code is 0x39.
 */
#include "Korvel/input/KKeyNames.h"

#include <algorithm>
#include <initializer_list>

namespace {

// By key code.
constexpr auto keyNames = [] {
    // Room for codes 0 to 211 (0xD3), the last being "Del". A run past the end would not compile.
    std::array<std::string_view, 212> names;
    // Fills the gaps between the runs; left empty, the gap at code 0 would answer to an empty
    // name.
    names.fill("undefined key");
    const auto run = [&](size_t code, std::initializer_list<std::string_view> keys) {
        for (const std::string_view key : keys)
            names[code++] = key;
    };
    run(0x01, {"Esc", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "=", "Backspace"});
    run(0x0F, {"Tab", "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "[", "]", "Enter"});
    run(0x1D, {"LCtrl", "A", "S", "D", "F", "G", "H", "J", "K", "L", ";", "'", "`"});
    run(0x2A, {"LShift", "\\", "Z", "X", "C", "V", "B", "N", "M", ",", ".", "/", "RShift"});
    run(0x37, {"*", "LAlt", "Space", "CapsLock"});
    run(0x3B, {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "NumLock", "ScrollLock"});
    run(0x47, {"NumPad 7", "NumPad 8", "NumPad 9", "NumPad -"});
    run(0x4B, {"NumPad 4", "NumPad 5", "NumPad 6", "NumPad +"});
    run(0x4F, {"NumPad 1", "NumPad 2", "NumPad 3", "NumPad 0", "NumPad ."});
    run(0x57, {"F11", "F12"});
    run(0x64, {"F13", "F14", "F15"});
    run(0x70, {"Kana"});
    run(0x79, {"Convert"});
    run(0x7B, {"NoConvert"});
    run(0x7D, {"Yen"});
    // Spelled with a small p, like the two other "Numpad" names below, and the action file must
    // match that.
    run(0x8D, {"Numpad ="});
    run(0x90, {"CircumFlex", "@", ":", "_", "Kanji", "Stop", "Ax", "Unlabeled"});
    run(0x9C, {"NumPad Enter", "RCtrl"});
    run(0xB3, {"Numpad ,"});
    run(0xB5, {"Numpad /"});
    run(0xB7, {"SysRq", "RAlt"});
    run(0xC5, {"Pause"});
    run(0xC7, {"Home", "Up", "PgUp"});
    run(0xCB, {"Left"});
    run(0xCD, {"Right"});
    run(0xCF, {"End", "Down", "PgDn", "Ins", "Del"});
    return names;
}();

} // namespace

std::optional<platform::KeyCode> KeyNamed(std::string_view name)
{
    const auto found = std::ranges::find(keyNames, name);
    if (found == keyNames.end())
        return std::nullopt;
    return static_cast<platform::KeyCode>(found - keyNames.begin());
}
