/*
 * Spoils the contents of a file at random. Damage picks one kind of blow from the list it is given
 * and deals it until the result differs from the original; the two public functions supply the
 * lists for binary and text files. A blow changes the bytes in place, may leave them as they were,
 * and relies on Damage never to pass it an empty string.
 */
#include "tests/damage/Vandal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <span>
#include <vector>

namespace {

using Blow = void (*)(std::string& bytes, Dice& dice);

// As floats, the last four are the largest, infinity, its negative and not a number.
constexpr std::array<uint32_t, 16> kForgedFields{
    0,          1,          0xFF,       0x1000,     0x7FFF,     0xFFFF,     0x10000,    0x01000000,
    0x3FFFFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x7F7FFFFF, 0x7F800000, 0xFF800000, 0x7FC00000};

// Among these, 2147483648 is one more than an int holds, 1e999 is too large for a double, and the
// empty one takes the number away altogether.
constexpr std::array kForgedNumbers{
    "0",          "-1",         "-7",          "1",           "17",    "255",  "65536", "100000000",
    "2147483647", "2147483648", "-2147483648", "99999999999", "1e19",  "3e38", "-3e38", "1e999",
    "0.000001",   "1e-38",      "1e-45",       "-0.0001",     "-1000", "nan",  "inf",   ""};

// Anywhere, but more often near the start, where headers are.
size_t SomePlace(const std::string& bytes, Dice& dice)
{
    // Two times in three the reach is 32, 64 and so on up to 1024 bytes, capped by the size of the
    // file.
    const size_t reach = dice.OneIn(3) ? bytes.size() : size_t{32} << dice.Below(6);
    return dice.Below(std::min(reach, bytes.size()));
}

void Cut(std::string& bytes, Dice& dice)
{
    bytes.resize(SomePlace(bytes, dice));
}

void FlipBit(std::string& bytes, Dice& dice)
{
    const size_t place = SomePlace(bytes, dice);
    bytes[place] = static_cast<char>(bytes[place] ^ 1 << dice.Below(8));
}

void Overwrite(std::string& bytes, size_t place, std::string_view field)
{
    // Copies no more than fits before the end, so the size never changes.
    field.copy(&bytes[place], bytes.size() - place);
}

std::string SomeField(Dice& dice)
{
    return {reinterpret_cast<const char*>(&dice.Pick(kForgedFields)), sizeof(uint32_t)};
}

// Two or four bytes, in either order.
void ForgeField(std::string& bytes, Dice& dice)
{
    std::string field = SomeField(dice);
    field.resize(dice.OneIn(2) ? 2 : 4);
    // Reversed after the shortening, so two bytes of 0x7FFF become FF 7F or 7F FF on a
    // little-endian machine.
    if (dice.OneIn(2))
        std::ranges::reverse(field);
    Overwrite(bytes, SomePlace(bytes, dice), field);
}

// The next four bytes that could be the number of something in this file.
template <std::endian Order>
void ForgeCount(std::string& bytes, Dice& dice)
{
    const auto ordered = [](std::string field) {
        if (Order == std::endian::big)
            std::ranges::reverse(field);
        return field;
    };
    for (size_t place = SomePlace(bytes, dice); place + sizeof(uint32_t) <= bytes.size(); ++place) {
        uint32_t value = 0;
        std::memcpy(&value, ordered(bytes.substr(place, sizeof value)).data(), sizeof value);
        // Multiples of 256 are mostly a small number read a byte off. With the little-endian bytes
        // 00 03 00 00 00, the first place gives 768 and is passed over, and the next gives 3. If
        // nothing fits, the bytes stay as they are.
        if (value % 256 != 0 && value <= bytes.size())
            return Overwrite(bytes, place, ordered(SomeField(dice)));
    }
}

void ForgeNumber(std::string& text, Dice& dice)
{
    constexpr std::string_view kInNumber = "-.0123456789";
    constexpr std::string_view kBeforeNumber = " \t\n=,";
    std::vector<size_t> starts;
    // A number has to follow a blank, a line break, an equals sign or a comma, so digits inside
    // names are left alone. In "size=12.5,3" the starts are 5 and 10.
    for (size_t place = 1; place < text.size(); ++place)
        if (kInNumber.find(text[place]) != text.npos && kBeforeNumber.find(text[place - 1]) != text.npos)
            starts.push_back(place);
    if (starts.empty())
        return;
    const size_t start = dice.Pick(starts);
    text.replace(start, text.find_first_not_of(kInNumber, start) - start, dice.Pick(kForgedNumbers));
}

void LoseOrDoubleLine(std::string& text, Dice& dice)
{
    // With no line break before the place, rfind gives npos, and adding one wraps it to 0, the
    // start of the first line. In "a\nbc\n", place 3 gives start 2 and the line "bc\n".
    const size_t start = text.rfind('\n', dice.Below(text.size())) + 1;
    const std::string line = text.substr(start, std::min(text.find('\n', start), text.size()) + 1 - start);
    text.replace(start, line.size(), dice.OneIn(2) ? "" : line + line);
}

// One kind of blow, dealt once or many times over.
std::string Damage(const std::string& intact, std::span<const Blow> blows, Dice& dice)
{
    std::string bytes = intact;
    // Blows can miss or cancel out, as when the same bit is flipped twice, so this repeats until
    // something has changed. An empty original would keep it here forever.
    while (bytes == intact) {
        const Blow blow = dice.Pick(blows);
        // One, two, four, eight or sixteen blows, but a single cut, since repeated ones would
        // leave next to nothing.
        for (int left = blow == Cut ? 1 : 1 << dice.Below(5); left > 0 && !bytes.empty(); --left)
            blow(bytes, dice);
    }
    return bytes;
}

} // namespace

std::string DamageBinary(const std::string& intact, Dice& dice)
{
    using enum std::endian;
    return Damage(intact,
                  std::array<Blow, 6>{Cut, FlipBit, FlipBit, ForgeField, ForgeCount<little>, ForgeCount<big>},
                  dice);
}

std::string DamageText(const std::string& intact, Dice& dice)
{
    // Entries that are repeated are picked more often: half of all damaged texts get forged
    // numbers.
    return Damage(intact, std::array{Cut, FlipBit, LoseOrDoubleLine, ForgeNumber, ForgeNumber, ForgeNumber},
                  dice);
}
