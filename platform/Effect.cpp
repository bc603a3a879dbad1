/*
 * Turns the text of an effect file into an `Effect`, one statement at a time. `Effect::Parse` has
 * a `LineReader` split each line into words, and `ReadStatement` acts on the first of them: it
 * adds a texture or a pass, or fills in the latest pass through `ReadGlsl` or `ReadState`. Faults
 * come back as text, empty for none, and `Parse` puts the line number in front. Later
 * `EffectPass::AppliedTo` lays the states that a pass has set over those of the caller.
 */
#include "platform/Effect.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

namespace platform {
namespace {

using Words = std::span<const std::string_view>;

// One row of the tables below, which list the words a state accepts. A word missing from a state's
// table is refused, so "one" is valid for alpha but not for color.
template <typename Value>
struct Keyword {
    std::string_view word;
    Value value;
};

constexpr Keyword<bool> kSwitches[]{{"on", true}, {"off", false}};
constexpr Keyword<Cull> kCulls[]{{"none", Cull::None}, {"back", Cull::Back}, {"front", Cull::Front}};
constexpr Keyword<Address> kAddresses[]{{"wrap", Address::Wrap}, {"clamp", Address::Clamp}};
constexpr Keyword<Filter> kFilters[]{
    {"point", Filter::Point}, {"linear", Filter::Linear}, {"trilinear", Filter::Trilinear}};
constexpr Keyword<Combine> kColors[]{
    {"texture", Combine::Texture}, {"vertex", Combine::Vertex}, {"modulate", Combine::Modulate}};
constexpr Keyword<Combine> kAlphas[]{{"texture", Combine::Texture},
                                     {"vertex", Combine::Vertex},
                                     {"modulate", Combine::Modulate},
                                     {"one", Combine::One}};
constexpr Keyword<SecondStage> kSecondStages[]{
    {"off", SecondStage::Off}, {"modulate", SecondStage::Modulate}, {"add", SecondStage::Add}};
constexpr Keyword<BlendFactor> kFactors[]{
    {"zero", BlendFactor::Zero},           {"one", BlendFactor::One},
    {"srcalpha", BlendFactor::SrcAlpha},   {"invsrcalpha", BlendFactor::InvSrcAlpha},
    {"srccolor", BlendFactor::SrcColor},   {"invsrccolor", BlendFactor::InvSrcColor},
    {"destcolor", BlendFactor::DestColor},
};

// The meaning of `words`, if they are exactly one of the keywords.
template <typename Value, size_t N>
std::optional<Value> Choose(Words words, const Keyword<Value> (&keywords)[N])
{
    for (const Keyword<Value>& keyword : keywords)
        if (words.size() == 1 && words[0] == keyword.word)
            return keyword.value;
    return std::nullopt;
}

std::optional<Blend> ChooseBlend(Words words)
{
    // "off" stands alone; anything else has to be a source and a destination factor, so "srcalpha
    // one" gives {SrcAlpha, One}.
    if (words.size() == 1 && words[0] == "off")
        return kNoBlend;
    if (words.size() != 2)
        return std::nullopt;
    const auto source = Choose(words.first(1), kFactors);
    const auto destination = Choose(words.last(1), kFactors);
    if (!source || !destination)
        return std::nullopt;
    return Blend{*source, *destination};
}

// True if `name` is a known state and `values` suit it. The chain stops at the first success, and
// a field is only written once its name has matched.
bool ReadState(EffectPass& pass, std::string_view name, Words values)
{
    const auto read = [&](std::string_view state, auto& field, const auto& keywords) {
        // The assignment yields the optional, so what is tested is whether a value was found, not
        // the value: "depthtest off" stores false and still counts as read.
        return name == state && (field = Choose(values, keywords));
    };
    return (name == "blend" && (pass.blend = ChooseBlend(values))) ||
           read("depthtest", pass.depthTest, kSwitches) || read("depthwrite", pass.depthWrite, kSwitches) ||
           read("cull", pass.cull, kCulls) || read("lighting", pass.lighting, kSwitches) ||
           read("color", pass.color, kColors) || read("alpha", pass.alpha, kAlphas) ||
           read("stage1", pass.stage1, kSecondStages) || read("address", pass.address, kAddresses) ||
           read("filter", pass.filter, kFilters);
}

// Walks a text line by line, splitting each into the words before its comment.
class LineReader {
public:
    // Lines and words are views into `text`, which has to outlive them.
    explicit LineReader(std::string_view text) : rest(text) {}

    bool Next()
    {
        if (rest.empty())
            return false;
        line = rest.substr(0, rest.find('\n'));
        // The last line may lack a newline; without the minimum, this would remove one character
        // more than there is.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        ++number;

        constexpr std::string_view kBlanks = " \t\r";
        // Only the words lose the comment; `line` keeps it. "cull none // both sides" gives the
        // words "cull" and "none".
        const std::string_view code = line.substr(0, line.find("//"));
        // The vector is reused, so each call replaces the words of the line before.
        words.clear();
        for (size_t start = code.find_first_not_of(kBlanks); start != code.npos;) {
            const size_t end = code.find_first_of(kBlanks, start);
            words.push_back(code.substr(start, end - start));
            start = code.find_first_not_of(kBlanks, end);
        }
        return true;
    }

    bool Is(std::string_view word) const { return words.size() == 1 && words[0] == word; }

    std::string_view line;
    std::vector<std::string_view> words;
    int number = 0;

private:
    std::string_view rest;
};

bool ReadGlsl(LineReader& reader, GlslBlock& block)
{
    block = {.text = "", .firstLine = reader.number + 1};
    while (reader.Next()) {
        if (reader.Is("end"))
            return true;
        block.text.append(reader.line).push_back('\n');
    }
    return false;
}

// Takes in the statement that starts on the reader's line. The result is what is wrong with it, if anything.
std::string_view ReadStatement(LineReader& reader, Effect& effect)
{
    const std::string_view name = reader.words[0];
    // These look into the reader's own vector and are stale once it moves on, so they must not be
    // used after `ReadGlsl`. `name` views the text itself and stays good.
    const Words values = Words(reader.words).subspan(1);
    if (name == "texture") {
        if (values.size() != 1 || std::ranges::count(effect.textures, values[0]) > 0)
            return "a texture needs one name of its own";
        effect.textures.emplace_back(values[0]);
        // Checked after adding, which does no harm because `Parse` drops the whole effect on a
        // fault.
        return effect.textures.size() <= kTextureUnits ? "" : "too many textures";
    }
    if (reader.Is("pass")) {
        effect.passes.emplace_back();
        return "";
    }
    if (effect.passes.empty())
        return "expected \"texture\" or \"pass\"";

    EffectPass& pass = effect.passes.back();
    if (reader.Is("vertex") || reader.Is("fragment"))
        return ReadGlsl(reader, name == "vertex" ? pass.vertex : pass.fragment) ? "" : "\"end\" is missing";
    return ReadState(pass, name, values) ? "" : "unknown state or value";
}

// For the textures "tex1", "noise", "tex0" the result is {2, 0}: "tex0" sits at unit 2, "tex1" at
// unit 0, and the missing "tex2" ends the search.
std::vector<int> FindStageUnits(const std::vector<std::string>& textures)
{
    std::vector<int> units;
    while (true) {
        const auto found = std::ranges::find(textures, fmt::format("tex{}", units.size()));
        if (found == textures.end())
            return units;
        units.push_back(static_cast<int>(found - textures.begin()));
    }
}

} // namespace

// States that the pass leaves unset come from `state`. The shader is the exception: it is always
// the pass's own, even if that is `ShaderId::None`.
RenderState EffectPass::AppliedTo(RenderState state) const
{
    return {
        .blend = blend.value_or(state.blend),
        .depthTest = depthTest.value_or(state.depthTest),
        .depthWrite = depthWrite.value_or(state.depthWrite),
        .cull = cull.value_or(state.cull),
        .lighting = lighting.value_or(state.lighting),
        .color = color.value_or(state.color),
        .alpha = alpha.value_or(state.alpha),
        .stage1 = stage1.value_or(state.stage1),
        .address = address.value_or(state.address),
        .filter = filter.value_or(state.filter),
        .shader = shader,
    };
}

std::optional<Effect> Effect::Parse(std::string_view text, std::string& error)
{
    Effect effect;
    for (LineReader reader(text); reader.Next();) {
        if (reader.words.empty())
            continue;
        // Kept from before the statement is read, because a GLSL block moves the reader on. A
        // missing "end" is thus reported at the "vertex" or "fragment" that opened the block.
        const int line = reader.number;
        if (const std::string_view fault = ReadStatement(reader, effect); !fault.empty()) {
            error = fmt::format("line {}: {}", line, fault);
            return std::nullopt;
        }
    }
    if (effect.passes.empty()) {
        error = "there is no pass";
        return std::nullopt;
    }
    // Has to wait until the whole text is read, since textures may be declared after a pass as
    // well.
    effect.stageUnits = FindStageUnits(effect.textures);
    return effect;
}

} // namespace platform
