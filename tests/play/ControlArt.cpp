#include "tests/play/ControlArt.h"

#include "Korvel/core/KText.h"
#include "platform/Files.h"
#include "tests/support/Sandbox.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr int kOpaque = 200; // below this, too much of the scene shows through
constexpr int kTolerance = 16;

std::string ReadBaked(const std::string& file)
{
    const std::string path = Sandbox::ContentFolder() / "Korvel" / file;
    return platform::InputFile::Open(path).value().ReadAll().value();
}

// The art is multiplied by its alpha, so the scene behind it can only add, and only so much.
bool CouldShow(const Rgb& seen, const platform::Rgba& art)
{
    const Rgb added = seen - Rgb(art.r, art.g, art.b);
    return std::min({added.r, added.g, added.b}) >= -kTolerance &&
           std::max({added.r, added.g, added.b}) <= 255 - art.a + kTolerance;
}

} // namespace

ControlArt::ControlArt(std::string_view layout, std::string_view name, Look look)
{
    const std::string text = ReadBaked(fmt::format("Interface/1024x768/{}", layout));
    const std::string element = text.substr(text.find(fmt::format("name={}\n", name)));
    const auto value = [&](std::string_view key) {
        const size_t start = element.find(fmt::format("\n{}=", key)) + key.size() + 2;
        return element.substr(start, element.find('\n', start) - start);
    };
    const auto pair = [&](const char* x, const char* y) {
        return glm::ivec2(ToInt(value(x)), ToInt(value(y)));
    };

    position = pair("x", "y");
    size = pair("width", "height");
    origin = look == Look::Lit ? pair("lx", "ly") : pair("tx", "ty");
    atlas = platform::Image::Decode(ReadBaked("Textures/" + value("texture1"))).value();
}

// Light and dark are counted apart, or any dark screen would pass for a dark plate with its lettering. A few
// pixels may differ: the pointer covers some.
bool ControlArt::IsOn(const Screenshot& screen) const
{
    glm::ivec2 opaque(0), matching(0);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const platform::Rgba& art = atlas.At(origin.x + x, origin.y + y);
            if (art.a < kOpaque)
                continue;
            const bool light = std::max({art.r, art.g, art.b}) > 128;
            ++opaque[light];
            matching[light] += CouldShow(screen.At(position + glm::ivec2(x, y)), art);
        }
    return opaque[true] > 0 && glm::all(glm::greaterThanEqual(matching * 100, opaque * 85));
}
