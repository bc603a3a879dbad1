/*
 * Turns raw text into lines, fields and numbers for the readers of the game's text files.
 * `CKTextReader` yields the lines that matter, `CKTokenizer` cuts one at a delimiter, and
 * `CKFields` keeps the pieces and converts them on demand. `CKValueReader` joins these for files
 * read by position. Lines are views into the caller's text, while fields are copies.
 */
#include "Korvel/core/KText.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";

bool Holds(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// Drops what may stand before a number but `from_chars` would stumble over.
std::string_view SkipToNumber(std::string_view text)
{
    text = Trim(text);
    // `from_chars` takes no leading plus. "+-5" keeps its plus, so that it is rejected and gives 0
    // rather than -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return text;
}

} // namespace

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    return lower;
}

std::string_view Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

int ToInt(std::string_view text)
{
    text = SkipToNumber(text);
    int value = 0;
    // On overflow `from_chars` leaves `value` alone, so the sign in the text picks the limit. Text
    // with no number leaves the 0, and "12abc" gives 12.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range)
        return text.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return value;
}

float ToFloat(std::string_view text)
{
    constexpr double kLargest = std::numeric_limits<float>::max();
    text = SkipToNumber(text);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        const std::string number = ToLower({text.data(), end});
        // Out of range can mean too small as well as too large, and a negative exponent tells them
        // apart: "1e-999" stays 0, while "-1e999" becomes the lowest float.
        if (!Holds(number, "e-"))
            value = number.starts_with('-') ? -kLargest : kLargest;
    }
    // `from_chars` also accepts "inf" and "nan", which become 0 here. A number such as 1e300 fits
    // a double but not a float, hence the clamp.
    return std::isfinite(value) ? static_cast<float>(std::clamp(value, -kLargest, kLargest)) : 0.0f;
}

bool CKTextReader::NextLine()
{
    line = {};
    while (line.empty() && !rest.empty())
        if (const std::string_view rawLine = TakeRawLine(); !IsComment(rawLine))
            line = Trim(rawLine);

    const bool bracketed = line.starts_with('[') && line.ends_with(']');
    lineType = bracketed ? LineType::Section : LineType::Plain;
    if (bracketed)
        line = line.substr(1, line.size() - 2);
    return !line.empty();
}

bool CKTextReader::ReadLine(std::string& out)
{
    const bool found = NextLine();
    out = line;
    return found;
}

std::string_view CKTextReader::TakeRawLine()
{
    // A zero byte ends a line too, though only line feeds are counted. A carriage return stays on
    // the raw line until `Trim` removes it.
    const auto end = std::ranges::find_if(rest, [](char c) { return c == '\n' || c == '\0'; });
    const std::string_view rawLine(rest.begin(), end);
    rest.remove_prefix(rawLine.size());
    if (!rest.empty()) {
        lineNumber += rest.front() == '\n';
        rest.remove_prefix(1);
    }
    return rawLine;
}

bool CKTextReader::IsComment(std::string_view rawLine)
{
    if (Holds(rawLine, "//"))
        return true;
    if (Holds(rawLine, "*/")) {
        inBlockComment = false;
        return true;
    }
    if (Holds(rawLine, "/*"))
        inBlockComment = true;
    return inBlockComment;
}

CKTokenizer::CKTokenizer(std::string_view text, char delimiter, Quotes quotes)
    : text(Trim(text)), delimiter(delimiter), quotes(quotes)
{
}

bool CKTokenizer::NextToken(std::string& out)
{
    out.clear();
    // A delimiter at the very end has already been consumed, so "a,b," stops after two fields.
    if (position == text.size())
        return false;

    bool quoted = false;
    while (position < text.size()) {
        const char c = text[position++];
        if (c == '"' && quotes == Quotes::On) {
            // After the last character `text[position]` reads the string's terminating zero, so a
            // closing quote at the end needs no bounds check. Within quotes, "" adds one quote and
            // the quoting goes on.
            if (quoted && text[position] == '"')
                out += text[position++];
            else
                quoted = !quoted;
        } else if (c == delimiter && !quoted) {
            break;
        } else {
            out += c;
        }
    }
    // `trimmed` looks into `out`, so it is copied before `out` is replaced.
    if (const std::string_view trimmed = Trim(out); trimmed.size() != out.size() && out != " ")
        out = std::string(trimmed);
    return true;
}

CKFields::CKFields(std::string_view text, char delimiter, Quotes quotes)
{
    CKTokenizer tokenizer(text, delimiter, quotes);
    for (std::string field; tokenizer.NextToken(field);)
        fields.push_back(field);
}

const std::string& CKFields::Text(size_t index) const
{
    // Gives an index past the end something lasting to refer to, since the result is a reference.
    static const std::string missing;
    return index < fields.size() ? fields[index] : missing;
}

void CKFields::DropFirst()
{
    if (!fields.empty())
        fields.erase(fields.begin());
}

CKValueReader::CKValueReader(std::string_view text, LabelEnd labelEnd) : lines(text), labelEnd(labelEnd)
{
    // Reading one line ahead lets `AtEnd` answer before a value is taken.
    lines.NextLine();
}

CKFields CKValueReader::NextValues()
{
    // The view points into the source text, not into the reader, so it survives the step to the
    // next line.
    const std::string_view line = lines.Line();
    lines.NextLine();
    // Here the label may hold blanks: "Start position: 1 2 3" is cut at the colon, and " 1 2 3" is
    // trimmed and split into three values. With a blank as label end, the label is just the first
    // field and is dropped.
    if (labelEnd == LabelEnd::Colon)
        return {CKFields(line, ':', Quotes::Off).Text(1), ' '};

    CKFields values(line, ' ');
    values.DropFirst();
    return values;
}
