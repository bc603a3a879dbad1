#include "Korvel/messages/KRecord.h"

#include <charconv>

int Signal::Count() const
{
    int count = 0;
    for (const CKMessage& message : Messages(channel))
        count += Is(message) ? 1 : 0;
    return count;
}

void CKCommaList::Add(float value)
{
    std::array<char, 48> digits; // the largest float has 39 before the point
    const auto written = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, 6);
    Add(std::string_view(digits.begin(), written.ptr));
}

void CKCommaList::Add(int value)
{
    Add(std::to_string(value));
}

void CKCommaList::Add(std::string_view value)
{
    text += value;
    text += ',';
}
