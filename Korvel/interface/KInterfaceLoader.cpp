// Reads layouts (".int"): elements between [kind] and [/kind], each a list of key=value lines.

#include "Korvel/core/KFile.h"
#include "Korvel/core/KLoader.h"
#include "Korvel/core/KLog.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/core/KStrings.h"
#include "Korvel/core/KText.h"
#include "Korvel/interface/KButton.h"
#include "Korvel/interface/KInterface.h"
#include "Korvel/interface/KTextBox.h"
#include "Korvel/render/KGraphics.h"

namespace {

// The sizes that layouts are made for, largest first.
constexpr std::array<glm::ivec2, 3> kLayoutSizes{{{1024, 768}, {800, 600}, {640, 480}}};

// The keys of one element. An absent key is empty, or 0.
class Parameters {
public:
    void ParseParameter(std::string_view line, int lineNumber)
    {
        const CKFields sides(ToLower(line), '=');
        if (sides.Count() < 2)
            Log("невозможно разобрать параметры на строке - {}\n", lineNumber);
        else
            values[sides.Text(0)] = CKFields(sides.Text(1), ',').Text(0);
    }

    std::string Text(std::string_view key) const
    {
        const auto found = values.find(key);
        return found == values.end() ? std::string() : found->second;
    }

    int Int(std::string_view key) const { return ToInt(Text(key)); }
    Vec2 Pixels(std::string_view x, std::string_view y) const
    {
        return Vec2(Int(x), Int(y)) * InterfaceScale();
    }

private:
    std::map<std::string, std::string, std::less<>> values;
};

// The folders to try, in order: the screen's own, then the largest layout that fits it.
std::vector<glm::ivec2> LayoutSizes()
{
    const glm::ivec2 screen = settings.ScreenSize();
    if (screen.x > kLayoutSizes.front().x)
        return {kLayoutSizes.front()};
    for (const glm::ivec2& size : kLayoutSizes)
        if (size.x <= screen.x && size.y <= screen.y)
            return {screen, size};
    return {screen, kLayoutSizes.back()};
}

// The keys up to the closing tag; nothing if that is the wrong one or never comes.
std::optional<Parameters> ReadElement(CKTextReader& lines, std::string_view kind)
{
    Parameters parameters;
    while (lines.NextLine()) {
        if (lines.GetLineType() == LineType::Plain) {
            parameters.ParseParameter(lines.Line(), lines.LineNumber());
        } else if (const size_t slash = lines.Line().find('/'); slash != std::string_view::npos) {
            if (ToLower(lines.Line().substr(slash + 1)) == kind)
                return parameters;
            Log("закрывающий тэг не соответствует открывающему - {} на строке - {}\n", lines.Line(),
                lines.LineNumber());
            break;
        }
    }
    return std::nullopt;
}

std::unique_ptr<CKWindow> MakeControl(std::string_view kind, const Parameters& keys)
{
    const std::string name = keys.Text("name");
    const Vec2 size = keys.Pixels("width", "height");
    const Vec2 origin = keys.Pixels("tx", "ty");
    const Vec2 textureSize = keys.Pixels("twidth", "theight");
    if (kind == "window" || kind == "cursor")
        return std::make_unique<CKWindow>(name, size, origin, textureSize);
    if (kind == "button") {
        const CKButton::Pictures pictures{origin, keys.Pixels("lx", "ly"), keys.Pixels("px", "py")};
        return std::make_unique<CKButton>(name, size, pictures, textureSize);
    }
    if (kind != "textbox")
        return nullptr;

    auto box = std::make_unique<CKTextBox>(name, size,
                                           CKTextBox::Style{
                                               .normalFont = keys.Text("normal"),
                                               .litFont = keys.Text("lit"),
                                               .pressedFont = keys.Text("pressed"),
                                               .lineSpacing = keys.Int("linespace"),
                                               .centered = keys.Int("centered") != 0,
                                               .typing = keys.Int("typing") != 0,
                                               .typingSpeed = ToFloat(keys.Text("speed")),
                                           });
    box->Init();
    box->SetText(stringTable[keys.Text("text")]);
    return box;
}

// Effects and textures are loaded now, so that their first use stalls no frame.
void ApplyLooks(CKWindow& window, const Parameters& keys)
{
    window.effectName = keys.Text("effect");
    if (!window.effectName.empty())
        renderer.effectManager.GetEffect(window.effectName);

    // The interface is drawn with one texture: the first that is named.
    for (const std::string& texture : {keys.Text("texture1"), keys.Text("texture2")}) {
        if (texture.empty())
            continue;
        renderer.textureManager.GetTexture(texture, CKTextureManager::Use::Interface);
        if (window.texture.Name().empty())
            window.SetTexture(texture);
    }

    // A layout only chooses the kind of vertex effect; it is the screen that drives it.
    window.vertexEffect = CreateVertexEffect(CKFields(keys.Text("vertexeffect"), ' ').Text(0), {"0", "0"});
}

void CreateElement(CKInterface& screen, std::string_view kind, const Parameters& keys)
{
    auto window = MakeControl(kind, keys);
    if (!window)
        return;
    window->SetPosition(keys.Pixels("x", "y"));
    ApplyLooks(*window, keys);
    window->active = keys.Text("active") != "false";
    window->visible = keys.Text("visible") != "false";

    if (kind == "cursor")
        screen.AddCursor(std::move(window));
    else
        screen.AddWindow(std::move(window));
}

// Anything out of place between elements ends the reading; what came before it stays.
void ReadLayout(CKInterface& screen, std::string_view text, std::string_view fileName)
{
    CKTextReader lines(text);
    while (lines.NextLine()) {
        if (lines.GetLineType() == LineType::Plain) {
            Log("{}: данные без отркывающего тега, строка - {}\n", fileName, lines.LineNumber());
            return;
        }
        const std::string kind = ToLower(lines.Line());
        if (kind.find('/') != std::string::npos) {
            Log("{}: закрывающий тэг без открывающего - {}, строка - {}\n", fileName, lines.Line(),
                lines.LineNumber());
            return;
        }
        if (const auto keys = ReadElement(lines, kind))
            CreateElement(screen, kind, *keys);
    }
}

} // namespace

std::unique_ptr<CKInterface> CKLoader::LoadInterface(std::string_view fileName)
{
    auto screen = std::make_unique<CKInterface>();
    for (const glm::ivec2& size : LayoutSizes()) {
        CKFileReader file(EnginePath(fmt::format("Interface\\{}x{}", size.x, size.y), fileName));
        if (!Failed(file.Load())) {
            ReadLayout(*screen, file.GetData(), fileName);
            break;
        }
    }
    return screen;
}
