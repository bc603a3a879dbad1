/*
 * Builds one screen's layout text and the texture atlas that goes with it. Draw paints pictures
 * into canvases, while the element methods append blocks of key=value lines through Begin, Key and
 * Place, in the order they are called. Packing waits for Put, since texture coordinates and atlas
 * size are known only once all pictures exist. A Sprite is an index into the canvases, so that
 * list may only grow.
 */
#include "tools/bake/interface/Layout.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <numeric>

namespace bake {

namespace {

// Clear pixels around each picture, so that a stretched or turned one never picks up its neighbour.
constexpr int kGutter = 2;

struct Packing {
    glm::ivec2 size;
    std::vector<glm::ivec2> corners;
};

// Shelves across a texture of this width, the tallest pictures first.
Packing PackShelves(const std::vector<Canvas>& canvases, int width)
{
    // Sorts indices, not canvases, so that each corner is stored under its canvas's own index,
    // where Put looks it up by Sprite.
    std::vector<size_t> order(canvases.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](size_t i) { return canvases[i].Result().Height(); });

    std::vector<glm::ivec2> corners(canvases.size());
    glm::ivec2 pen(kGutter);
    int bottom = kGutter;
    for (const size_t i : order) {
        const Picture& picture = canvases[i].Result();
        // In a width of 64, a 40x30 picture goes to (2, 2) and moves the pen to x = 44. A 30x20
        // one would need 44 + 30 + 2 = 76, so it starts a shelf at (2, 34); bottom becomes 56 and
        // the texture 64 high.
        if (pen.x + picture.Width() + kGutter > width)
            pen = {kGutter, bottom};
        corners[i] = pen;
        pen.x += picture.Width() + kGutter;
        bottom = std::max(bottom, pen.y + picture.Height() + kGutter);
    }
    return {{width, std::bit_ceil(unsigned(bottom))}, std::move(corners)};
}

Packing Pack(const std::vector<Canvas>& canvases)
{
    int widest = 0;
    for (const Canvas& canvas : canvases)
        widest = std::max(widest, canvas.Result().Width());
    // Room for the widest picture and a gutter on both sides, so that each picture fits at the
    // start of a shelf: 320 gives 324, then 512.
    return PackShelves(canvases, int(std::bit_ceil(unsigned(widest + 2 * kGutter))));
}

} // namespace

Layout::Sprite Layout::Draw(const Rect& area, const Painter& paint)
{
    // The painter runs at once, on a reference that the next emplace_back may invalidate, so it
    // must not call Draw on this layout.
    paint(canvases.emplace_back(area, scale));
    return {canvases.size() - 1};
}

void Layout::Window(std::string_view element, Sprite sprite, Start start)
{
    Begin("window", element, {sprite});
    Key("active", "false");
    if (start == Start::Hidden)
        Key("visible", "false");
}

void Layout::Button(std::string_view element, const Rect& area, const ButtonPainter& paint)
{
    std::vector<Sprite> sprites;
    // The order must follow Look, because Put picks the key prefix by position.
    for (const Look look : {Look::Normal, Look::Lit, Look::Pressed})
        sprites.push_back(Draw(area, [&](Canvas& canvas) { paint(canvas, look); }));
    Begin("button", element, std::move(sprites));
}

void Layout::TextBox(std::string_view element, const Rect& area, std::string_view key,
                     const TextBoxStyle& style)
{
    Begin("textbox", element);
    Place(glm::round(area.Low() * scale), glm::ceil(Vec2(area.width, area.height) * scale));
    Key("normal", FontName(*style.font, scale));
    if (style.litFont) {
        // A style with a litFont must have a pressedFont too, as it is dereferenced unchecked.
        Key("lit", FontName(*style.litFont, scale));
        Key("pressed", FontName(*style.pressedFont, scale));
    } else {
        Key("active", "false");
    }
    if (!key.empty())
        Key("text", key);
    if (style.centred)
        Key("centered", 1);
    if (style.typingSpeed > 0) {
        Key("typing", 1);
        Key("speed", style.typingSpeed);
    }
    if (style.start == Start::Hidden)
        Key("visible", "false");
}

void Layout::Cursor(Sprite sprite)
{
    Begin("cursor", "normal", {sprite});
}

void Layout::Backdrop(std::string_view element, std::string_view texture, std::string_view effect,
                      float share)
{
    Begin("window", element);
    Place({0, 0}, {size.width, size.height});
    Key("twidth", size.width);
    // The height of the whole texture in screen pixels: 768 rows at a share of 0.75 give 1024, of
    // which the window covers the upper 768.
    Key("theight", int(std::lround(float(size.height) / share)));
    Key("texture1", texture);
    Key("effect", effect);
    Key("active", "false");
}

void Layout::Key(std::string_view key, std::string_view value)
{
    elements.back().keys += fmt::format("{}={}\n", key, value);
}

void Layout::Begin(std::string_view kind, std::string_view element, std::vector<Sprite> sprites)
{
    // The kind is kept as a view, so it must outlive the layout; the element's name is copied into
    // the keys and may be a temporary.
    elements.push_back({kind, {}, sprites});
    Key("name", element);
    if (!sprites.empty()) {
        // The first sprite sets position and size for all looks, so they must share one area.
        const Canvas& canvas = canvases[sprites.front().index];
        Place(canvas.Corner(), {canvas.Result().Width(), canvas.Result().Height()});
    }
}

void Layout::Place(const glm::ivec2& corner, const glm::ivec2& extent)
{
    Key("x", corner.x);
    Key("y", corner.y);
    Key("width", extent.x);
    Key("height", extent.y);
}

void Layout::Put(const Oven& oven) const
{
    const Packing packing = Pack(canvases);
    const std::string atlasName = fmt::format("ui_{}_{}.tga", name, size.width);
    if (!canvases.empty()) {
        Picture atlas(packing.size.x, packing.size.y, Vec4(0.0f));
        for (size_t i = 0; i < canvases.size(); ++i)
            atlas.Paste(canvases[i].Result(), packing.corners[i].x, packing.corners[i].y);
        oven.Put("Textures/" + atlasName, atlas.Tga());
    }

    // One letter for each Look, in enum order; a window or cursor has one sprite and writes only
    // tx and ty.
    constexpr std::string_view kLookPrefixes = "tlp";
    Bytes text;
    for (const Element& element : elements) {
        text += fmt::format("[{}]\n{}", element.kind, element.keys);
        for (size_t look = 0; look < element.sprites.size(); ++look) {
            const glm::ivec2& corner = packing.corners[element.sprites[look].index];
            text += fmt::format("{0}x={1}\n{0}y={2}\n", kLookPrefixes[look], corner.x, corner.y);
        }
        if (!element.sprites.empty())
            text += fmt::format("twidth={}\ntheight={}\ntexture1={}\neffect=ui_glass.fx\n", packing.size.x,
                                packing.size.y, atlasName);
        text += fmt::format("[/{}]\n\n", element.kind);
    }
    oven.Put(fmt::format("Interface/{}x{}/{}.int", size.width, size.height, name), text);
}

} // namespace bake
