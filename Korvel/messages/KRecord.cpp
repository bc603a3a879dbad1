#include "Korvel/messages/KRecord.h"

#include <charconv>
#include <cmath>
#include <cstdint>

int Signal::Count() const
{
    int count = 0;
    for (const CKMessage& message : Messages(channel))
        count += Is(message) ? 1 : 0;
    return count;
}

namespace {

constexpr int kDecimals = 6;
constexpr int64_t kScale = 1'000'000;  // ten to the number of decimals
constexpr double kQuickLimit = 1.0e12; // well inside what an int64_t holds once scaled

// The same text as `std::to_chars` in fixed notation with six decimals, several times faster. A float's 24
// bits times the 14 of a million's odd part fit in a double's 53, so the scaled value is exact, and
// rounding it to the nearest, ties to even, rounds as the library does. Returns the end of the text.
char* WriteFixed(char* out, float value)
{
    const double scaled = std::nearbyint(static_cast<double>(value) * static_cast<double>(kScale));
    const int64_t units = static_cast<int64_t>(std::abs(scaled));
    if (std::signbit(value))
        *out++ = '-';
    out = std::to_chars(out, out + 20, units / kScale).ptr;
    *out++ = '.';
    int64_t fraction = units % kScale;
    for (int place = kDecimals; place-- > 0; fraction /= 10)
        out[place] = static_cast<char>('0' + fraction % 10);
    return out + kDecimals;
}

} // namespace

void CKCommaList::Add(float value)
{
    std::array<char, 48> digits; // the largest float has 39 before the point
    char* end = std::abs(value) < kQuickLimit ? WriteFixed(digits.data(), value)
                                              : std::to_chars(digits.data(), digits.data() + digits.size(),
                                                              value, std::chars_format::fixed, kDecimals)
                                                    .ptr;
    Add(std::string_view(digits.data(), end));
}

void CKCommaList::Add(int value)
{
    std::array<char, 12> digits; // "-2147483648"
    Add(std::string_view(digits.data(),
                         std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr));
}

void CKCommaList::Add(std::string_view value)
{
    text += value;
    text += ',';
}
