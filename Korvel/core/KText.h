#pragma once

#include "Korvel/core/KMath.h"

#include <string>
#include <string_view>
#include <vector>

// Lowers the ASCII letters and leaves every other byte alone.
std::string ToLower(std::string_view text);

// The text without the blanks, tabs and line ends around it.
std::string_view Trim(std::string_view text);

// The number that the text begins with, or 0 if it begins with none. The locale plays no part, a number too
// large for its type saturates, and no text gives NaN or infinity.
int ToInt(std::string_view text);
float ToFloat(std::string_view text);

enum class LineType { Section, Plain };

// Walks a text line by line, passing over blank lines and comments. A comment takes its whole line with it,
// even what stands before the "//" or "/*" or behind the "*/". The text must outlive the reader.
class CKTextReader {
public:
    explicit CKTextReader(std::string_view text) : rest(text) {}

    // Moves to the next line with something on it; false at the end of the text.
    bool NextLine();
    // The same, with a copy of the line.
    bool ReadLine(std::string& out);

    // Trimmed; of "[name]" only the name. Empty at the end of the text.
    std::string_view Line() const { return line; }
    LineType GetLineType() const { return lineType; }
    // The line feeds passed so far.
    int LineNumber() const { return lineNumber; }

private:
    std::string_view TakeRawLine();
    bool IsComment(std::string_view rawLine);

    std::string_view rest;
    std::string_view line;
    LineType lineType = LineType::Section;
    int lineNumber = 0;
    bool inBlockComment = false;
};

// Whether double quotes group characters, delimiters included. Within them "" stands for one quote.
enum class Quotes { Off, On };

// Cuts a text into fields at a delimiter. Fields come trimmed, except that a lone blank survives. Two
// delimiters in a row enclose an empty field; one at the very end does not begin another.
class CKTokenizer {
public:
    CKTokenizer(std::string_view text, char delimiter, Quotes quotes = Quotes::On);

    // False, with `out` empty, when no field is left.
    bool NextToken(std::string& out);

private:
    std::string text;
    size_t position = 0;
    char delimiter;
    Quotes quotes;
};

// All the fields of a text, as the tokenizer cuts them. A field that is not there reads as empty, or as 0.
class CKFields {
public:
    CKFields(std::string_view text, char delimiter, Quotes quotes = Quotes::On);

    size_t Count() const { return fields.size(); }
    const std::string& Text(size_t index) const;
    int Int(size_t index) const { return ToInt(Text(index)); }
    float Float(size_t index) const { return ToFloat(Text(index)); }
    // Three fields in a row.
    Vec3 Vector(size_t first) const { return {Float(first), Float(first + 1), Float(first + 2)}; }

    auto begin() const { return fields.begin(); }
    auto end() const { return fields.end(); }

    void DropFirst();

private:
    std::vector<std::string> fields;
};

// What parts a line's label from its values.
enum class LabelEnd {
    Blank, // "position 1 2 3"
    Colon, // "Start position: 1 2 3"
};

// Reads the files in which a line means what its place in the file says: missions, skies and clouds. Each
// line is a label for the human reader and then values, one blank apart. Past the end all values are 0, so a
// loop over a count from the file should also ask `AtEnd`.
class CKValueReader {
public:
    CKValueReader(std::string_view text, LabelEnd labelEnd);

    // The values of the next line, the first at index 0.
    CKFields NextValues();
    int NextInt() { return NextValues().Int(0); }
    float NextFloat() { return NextValues().Float(0); }
    Vec3 NextVector() { return NextValues().Vector(0); }

    // No line is left to read.
    bool AtEnd() const { return lines.Line().empty(); }

private:
    CKTextReader lines; // one line ahead
    LabelEnd labelEnd;
};
