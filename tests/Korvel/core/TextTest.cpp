/*
 * Checks the text layer from the bottom up: numbers taken from the front of a text, lines with
 * comments removed, fields cut at a delimiter, and labelled values read one line after another.
 * Most tests run a table of inputs with their expected results and print the input when one fails.
 * The tables are the place to look up what happens to malformed text.
 */
#include "Korvel/core/KText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>

using namespace std::literals;
using Texts = std::vector<std::string>;

TEST(Numbers, AreTakenFromTheFrontOfTheTextAndAlwaysFinite)
{
    // Reading stops at the first character that does not fit, so "2e3" is 2 as an int but 2000 as
    // a float. Two signs, or the words nan and inf, give 0. Values out of range stop at the limit
    // of the type, and one too small for a float becomes 0.
    const struct {
        std::string_view text;
        int asInt;
        float asFloat;
    } cases[] = {
        {"", 0, 0.0f},
        {"  +12 ships", 12, 12.0f},
        {"-3.75,1", -3, -3.75f},
        {".5", 0, 0.5f},
        {"2e3", 2, 2000.0f},
        {"+-4", 0, 0.0f},
        {"nan", 0, 0.0f},
        {"-inf", 0, 0.0f},
        {"99999999999", INT_MAX, 99999999999.0f},
        {"-99999999999", INT_MIN, -99999999999.0f},
        {"1e60", 1, FLT_MAX},
        {"-1e999", -1, -FLT_MAX},
        {"1E-999", 1, 0.0f},
    };
    for (const auto& [text, asInt, asFloat] : cases) {
        EXPECT_EQ(ToInt(text), asInt) << text;
        EXPECT_EQ(ToFloat(text), asFloat) << text;
    }
}

TEST(TextReader, DropsBlankLinesAndEveryLineThatACommentTouches)
{
    const std::pair<std::string_view, Texts> cases[] = {
        {" a \r\n \t\r\nb", {"a", "b"}},
        {"site = http://example.org\nb", {"b"}},
        {"a /* note */\nb", {"b"}},
        {"a /*\nb\nc */ d\ne", {"e"}},
        {"// /*\na", {"a"}},
        {"/*\n// */\na", {}},
        {"a\0b"sv, {"a", "b"}},
        {"a\n[]\nb", {"a"}},
    };
    for (const auto& [text, expected] : cases) {
        Texts lines;
        CKTextReader reader(text);
        for (std::string line; reader.ReadLine(line);)
            lines.push_back(line);
        EXPECT_EQ(lines, expected) << text;
    }
}

TEST(TextReader, TellsSectionsAndCountsLineFeeds)
{
    // The zero byte ends the third line without being counted: two line feeds have been passed by
    // then, hence the 2 below. Without its closing bracket, "[open" is an ordinary line.
    CKTextReader reader("\n[sprite]\n[open\0\n"sv);
    ASSERT_TRUE(reader.NextLine());
    EXPECT_EQ(reader.Line(), "sprite");
    EXPECT_EQ(reader.GetLineType(), LineType::Section);
    ASSERT_TRUE(reader.NextLine());
    EXPECT_EQ(reader.Line(), "[open");
    EXPECT_EQ(reader.GetLineType(), LineType::Plain);
    EXPECT_EQ(reader.LineNumber(), 2);
}

TEST(Tokenizer, CutsAtTheDelimiterOutsideQuotes)
{
    // An empty field between delimiters is kept, but a delimiter at the very end adds none. Inside
    // quotes, a doubled quote stands for one, blanks survive, and a missing closing quote lets the
    // field run to the end. With Quotes::Off a quote is a character like the rest.
    const struct {
        std::string_view text;
        char delimiter;
        Quotes quotes;
        Texts fields;
    } cases[] = {
        {" key  =  value ", '=', Quotes::On, {"key", "value"}},
        {",a,,b,", ',', Quotes::On, {"", "a", "", "b"}},
        {"a  b", ' ', Quotes::On, {"a", "", "b"}},
        {R"("a,b",c)", ',', Quotes::On, {"a,b", "c"}},
        {R"("a,b",c)", ',', Quotes::Off, {R"("a)", R"(b")", "c"}},
        {R"("say ""go"""," ","open)", ',', Quotes::On, {R"(say "go")", " ", "open"}},
        {" \t", ',', Quotes::On, {}},
    };
    for (const auto& [text, delimiter, quotes, expected] : cases) {
        const CKFields fields(text, delimiter, quotes);
        EXPECT_EQ(Texts(fields.begin(), fields.end()), expected) << text;
    }
}

TEST(ValueReader, SkipsLabelsAndReadsWhatIsMissingAsZero)
{
    // The label runs to the first colon, so its 1 is not a value. The double blank in "1  3" holds
    // an empty field, read as 0. A line without a colon still uses up one call and gives 0. A
    // comment at the end does not count as more to read.
    CKValueReader mission("Start 1 position: 1  3 : 9\nno colon 5\nCount: 7\n// the end", LabelEnd::Colon);
    EXPECT_EQ(mission.NextVector(), Vec3(1, 0, 3));
    EXPECT_EQ(mission.NextInt(), 0);
    EXPECT_FALSE(mission.AtEnd());
    EXPECT_EQ(mission.NextInt(), 7);
    EXPECT_TRUE(mission.AtEnd());
    EXPECT_EQ(mission.NextFloat(), 0.0f);

    // Here the label ends at the first blank, and the quotes keep the name in one piece.
    // Components that are not given are 0.
    CKValueReader sky("model \"red moon.adf\" 2\nsun 4", LabelEnd::Blank);
    EXPECT_EQ(sky.NextValues().Text(0), "red moon.adf");
    EXPECT_EQ(sky.NextVector(), Vec3(4, 0, 0));
}
