/*
 * Describes the HUD as named windows and text boxes. DescribeHud calls one helper per group; each
 * draws its pictures about the origin through Layout::Draw, often by way of Mark, and registers
 * the sprites under element names, which AddNumbered counts up. Tables of bars and messages drive
 * the loops. Only the frame, the score and the plain sights are registered without Start::Hidden.
 * The layout's height matters to the arrows and the big messages.
 */
#include "tools/bake/Palette.h"
#include "tools/bake/interface/Badges.h"
#include "tools/bake/interface/Screens.h"
#include "tools/bake/interface/Symbols.h"
#include "tools/bake/interface/Theme.h"

#include <fmt/core.h>

// Everything here is drawn about the origin, which stands for the aim point or for the element's own centre.
namespace bake {

namespace {

constexpr int kTargetBoxes = 15;
constexpr Lettering kTiny{Weight::Bold, 8, 0.2f};

// A mark has a dark edge, so that it reads against a sunlit planet as well as against the night.
void DrawMark(Canvas& canvas, const Shape& shape, const Vec3& color, float opacity = 1.0f)
{
    // The edge goes under the mark. Grown by 0.4 and glowing 2.6 further, it needs 3 units of room
    // around the shape.
    canvas.Glow(shape.Grown(0.4f), Ink({}, 0.8f * opacity), 2.6f);
    canvas.Fill(shape, Ink(color, opacity));
}

// What passes the edge of `size` is cut off, so the size has to allow for those 3 units: a dot of
// radius 2.6 needs 5.6 each way and gets 6. The upgrade pips keep just one unit of their dark
// edge.
Layout::Sprite Mark(Layout& layout, const Vec2& size, const Shape& shape, const Vec3& color,
                    float opacity = 1.0f)
{
    return layout.Draw(Rect::Around({}, size.x, size.y),
                       [&](Canvas& canvas) { DrawMark(canvas, shape, color, opacity); });
}

// The windows share one sprite, so it is drawn once however many there are. Names count from 1:
// "s" with 15 gives s1 to s15.
void AddNumbered(Layout& layout, std::string_view prefix, int count, Layout::Sprite sprite)
{
    for (int number = 1; number <= count; ++number)
        layout.Window(fmt::format("{}{}", prefix, number), sprite, Start::Hidden);
}

// The game hangs the frame from a line 256 above the aim point. It ends as soon below as it can: on a
// software renderer a clear pixel costs as much as any other.
void AddFrame(Layout& layout)
{
    layout.Window("hud", layout.Draw({-264, -256, 528, 332}, [](Canvas& canvas) {
        // The rail runs outside the bars, with a short stroke across either end. Angles are in
        // degrees from straight up; 27 to 63 takes in the bars' outermost segments, which end near
        // 28 and 62.5.
        const Shape rail = Shape::Arc(255, 1.2f, 27, 63) | Shape::Arc(247, 16, 62.8f, 63.1f) |
                           Shape::Arc(247, 16, 26.9f, 27.2f);
        DrawMark(canvas, rail.WithMirrorImage(), kAccent, 0.55f);
        const Shape flank = Shape::Arc(258, 1.2f, 75, 105) | Shape::Box({252, -1, 9, 2});
        DrawMark(canvas, flank.WithMirrorImage(), kAccent, 0.35f);
        DrawMark(canvas, Shape::Box({84, 0, 30, 1}).WithMirrorImage(), kAccent, 0.35f);
        // The hull bar's entry in kBars has an empty label because its label is painted here, in
        // the frame.
        DrawMark(canvas, Words("HULL", kTiny, {-222, -96}, Align::Right, 1),
                 glm::mix(kAccent, kBright, 0.4f));

        const Shape plate = Shape::Polygon({{-72, -243}, {74, -243}, {61, -212}, {-59, -212}});
        canvas.Fill(plate, Ink(kGlass, 0.55f));
        canvas.Fill(plate.Rim(1), Ink(kAccent, 0.45f));
    }));
    layout.TextBox("score", {0, 0, 200, 26}, "", {&kScoreFont});
    layout.TextBox("score2", {0, 0, 200, 26}, "", {.font = &kLitScoreFont, .start = Start::Hidden});
}

// ---- Bars

constexpr size_t kSegments = 8;

// Where the game puts the top left corner of each segment of the hull bar. The other two bars follow from it.
constexpr std::array<Vec2, kSegments> kHullCorners{{{-224, -135},
                                                    {-215, -150},
                                                    {-205, -163},
                                                    {-193, -177},
                                                    {-181, -189},
                                                    {-167, -201},
                                                    {-152, -212},
                                                    {-136, -223}}};
// The side of a segment's square picture. Half of it leads from the corner to the middle: (-224,
// -135) + 12 is (-212, -123), about 245 from the aim point at -59.8 degrees, as the hull bar's
// entry says.
constexpr float kCell = 24;

// The radius and angles say where an arc is painted, `corner` which part of the plane its picture
// shows. They must agree, or the segment falls outside its picture.
struct Bar {
    std::string_view prefix;
    Vec3 color;
    float radius;
    float firstAngle, lastAngle;
    Vec2 (*corner)(Vec2 hullCorner);
    // Some missions hide a bar, so its label is part of its lowest segment.
    std::string_view label;
};

// The second bar lies half a cell right and down of the hull's, about 229 out instead of 245. The
// shield bar mirrors the hull's: its lowest corner is at 224 - 24 = 200, since the corner is still
// the left one.
constexpr std::array kBars{
    Bar{"l", kAccent, 245, -59.8f, -30.4f, [](Vec2 hull) { return hull; }, ""},
    Bar{"l2", kFriendly, 229, -60.6f, -29.6f, [](Vec2 hull) { return hull + kCell / 2; }, "PLANET"},
    Bar{"g", Rgb(palette::kShield), 245, 59.8f, 30.4f,
        [](Vec2 hull) { return Vec2(-hull.x - kCell, hull.y); }, "SHIELD"},
};

void AddSegment(Layout& layout, const Bar& bar, size_t index, bool lit)
{
    // Eight segments have seven steps between them: for the hull, 29.4 / 7 = 4.2 degrees each. An
    // arc takes 0.42 of a step to either side, which leaves 16% as a gap.
    const float step = (bar.lastAngle - bar.firstAngle) / (kSegments - 1);
    const float angle = bar.firstAngle + step * float(index);
    const Shape segment = Shape::Arc(bar.radius, 10, angle - step * 0.42f, angle + step * 0.42f);
    const bool labelled = index == 0 && !bar.label.empty();
    const Vec2 corner = bar.corner(kHullCorners[index]);
    // A label enlarges the picture right and down, so its corner stays put. The shield's would end
    // at -135 + 24 = -111, above the label at -96; with 48 it reaches -87.
    const Rect area{corner.x, corner.y, labelled ? 64 : kCell, labelled ? 48 : kCell};

    const auto sprite = layout.Draw(area, [&](Canvas& canvas) {
        canvas.Fill(segment.Grown(1), Ink(kGlass, 0.5f));
        if (lit)
            canvas.Fill(segment, Ink(bar.color, 0.95f));
        else
            canvas.Fill(segment.Rim(1), Ink(bar.color, 0.4f));
        if (labelled)
            DrawMark(canvas, Words(bar.label, kTiny, {corner.x + 4, -96}, Align::Left, 1),
                     glm::mix(bar.color, kBright, 0.4f));
    });
    // A lit segment is named like g1, its unlit twin _g1.
    layout.Window(fmt::format("{}{}{}", lit ? "" : "_", bar.prefix, index + 1), sprite, Start::Hidden);
}

void AddBars(Layout& layout)
{
    for (const Bar& bar : kBars)
        for (size_t index = 0; index < kSegments; ++index)
            for (const bool lit : {false, true})
                AddSegment(layout, bar, index, lit);
}

// ---- Weapons and bonuses

void AddWeapons(Layout& layout)
{
    const auto add = [&](std::string_view element, const Vec2& size, const Shape& shape, const Vec3& color) {
        layout.Window(element, Mark(layout, size, shape, color), Start::Hidden);
    };
    constexpr Vec2 kWeapon(36, 26), kUpgrade(32, 32);
    add("laser1", kWeapon, symbol::Bolts(), kText);
    add("laser2", kWeapon, symbol::Beam(), kText);
    add("rocket1", kWeapon, symbol::Rocket(), kText);
    add("rocket2", kWeapon, symbol::Swarm(), kText);
    add("rate", kUpgrade, symbol::RapidFire(), Rgb(palette::kArms));
    add("rate2", kUpgrade, symbol::RapidFire(), Rgb(palette::kArms));
    add("targeting", kUpgrade, symbol::Reticle(), Rgb(palette::kArms));

    constexpr int kLevels = 5;
    const Shape pip = Shape::Box({-3, -3, 6, 6});
    const auto full = Mark(layout, {8, 8}, pip, kAccent);
    const auto empty = Mark(layout, {8, 8}, pip.Rim(1), kAccent, 0.5f);
    // Both sides use the same two sprites. Full pips are named like l_upgr_1, empty ones like
    // l_upgr_z1.
    for (const char side : {'l', 'r'}) {
        AddNumbered(layout, fmt::format("{}_upgr_", side), kLevels, full);
        AddNumbered(layout, fmt::format("{}_upgr_z", side), kLevels, empty);
    }
}

void AddBonuses(Layout& layout)
{
    for (const char* bonus :
         {"repair", "lifeup", "lifedown", "forceup", "field", "field2", "field3", "timeup", "timedown"}) {
        // The teeth of a harmful badge reach 1.17 * 20 = 23.4, so 48 units hold it.
        const auto paint = [&](Canvas& canvas) { DrawBadge(canvas, bonus, 20); };
        layout.Window(bonus, layout.Draw(Rect::Around({}, 48, 48), paint), Start::Hidden);
    }

    constexpr int kDots = 16;
    const Shape dot = Shape::Disc({}, 2.6f);
    AddNumbered(layout, "b", kDots, Mark(layout, {12, 12}, dot, kAccent));
    AddNumbered(layout, "r", kDots, Mark(layout, {12, 12}, dot, Rgb(palette::kFastTime)));
    AddNumbered(layout, "c", kDots, Mark(layout, {12, 12}, dot, Rgb(palette::kSlowTime)));
}

// ---- Aiming

void AddTargetBoxes(Layout& layout)
{
    const Shape corner = Shape::Box({-16, -16, 7, 1}) | Shape::Box({-16, -16, 1, 7});
    AddNumbered(layout, "s", kTargetBoxes, Mark(layout, {38, 38}, corner.Repeated(4), kBright, 0.7f));
    AddNumbered(layout, "j", kTargetBoxes, Mark(layout, {22, 22}, symbol::RocketLead(), kAccent, 0.8f));
    AddNumbered(layout, "t", kTargetBoxes, Mark(layout, {20, 20}, symbol::GunLead(), kEnemy));

    // Grouped by font, so that each group is drawn in one batch.
    const auto addTexts = [&](std::string_view prefix, const FontStyle& font) {
        for (int number = 1; number <= kTargetBoxes; ++number)
            layout.TextBox(fmt::format("{}{}", prefix, number), {0, 0, 240, 15}, "",
                           {.font = &font, .start = Start::Hidden});
    };
    addTexts("name", kNameFont);
    addTexts("life", kHullPipFont);
    addTexts("dist", kShieldPipFont);
}

void AddSights(Layout& layout)
{
    const Shape dot = Shape::Disc({}, 1.6f);
    layout.Window("target", Mark(layout, {36, 36}, dot | Shape::Box({-1, -15, 2, 6}).Repeated(4), kBright));
    const Shape scale =
        Shape::Line({{0, -8}, {0, -62}}, 1.3f) | Shape::Box({-4, -47, 8, 1}) | Shape::Box({-7, -63, 14, 1});
    layout.Window("target2x", Mark(layout, {136, 136}, dot | scale.Repeated(4), kBright, 0.9f),
                  Start::Hidden);

    layout.Window("targ", Mark(layout, {68, 68}, Shape::Arc(29, 1.6f, -26, 26).Repeated(3), kAccent, 0.8f));
    layout.Window("targ2", Mark(layout, {80, 80}, Shape::Arc(35, 1.2f, -7, 7).Repeated(4), kAccent, 0.45f));

    // A lock closes in on its target, and gets hotter as it does.
    constexpr int kStages = 3;
    for (int stage = 0; stage < kStages; ++stage) {
        // The stages have radii of 38, 31.5 and 25, while each jaw widens from 16 to 26 and 36
        // degrees either side.
        const float progress = float(stage) / (kStages - 1), radius = glm::mix(38.0f, 25.0f, progress);
        const float sweep = glm::mix(16.0f, 36.0f, progress);
        // The tooth starts 8 units outside the arc's radius and its tip ends 1 inside. The picture
        // therefore extends at least 12 beyond the radius: 8 for the tooth, 3 for the dark edge
        // and 1 over.
        const Shape jaw = Shape::Arc(radius, 2, -sweep, sweep) |
                          Shape::Polygon({{-5, -radius - 8}, {5, -radius - 8}, {0, -radius + 1}});
        layout.Window(fmt::format("targ2_{}", stage + 1),
                      Mark(layout, Vec2(2 * std::ceil(radius) + 24), jaw.Repeated(4),
                           glm::mix(kEnemy, kDanger, progress)),
                      Start::Hidden);
    }
}

// The game centres the arrows on a circle that a small screen cannot hold. There each arrow is drawn near the
// inner end of a longer picture, which brings it back into view.
void AddArrows(Layout& layout)
{
    constexpr float kCircle = 281, kMargin = 13;
    const float height = float(layout.Size().height);
    const float belowAimPoint = height / 2 - height / 30;
    // On a layout 480 high the room below the aim point is 240 - 16 = 224, so arrows come in by
    // 281 + 13 - 224 = 70. At 768 it is 358.4, and the inset is 0.
    const float inset = std::max(std::round(kCircle + kMargin - belowAimPoint), 0.0f);

    const auto add = [&](std::string_view prefix, int count, const Shape& shape, const Vec3& color,
                         bool alarm) {
        const Shape arrow = shape.Moved({0, inset});
        // Six units beyond the shape hold the widest glow, 1 of growth and 5 of reach. The shape
        // has to be centred on the origin for this to fit.
        const float side = 2 * std::ceil(shape.Bounds().height / 2) + 12;
        // Lengthened by the inset at both ends, so that the picture's middle, which the game puts
        // on the circle, stays at the origin.
        AddNumbered(layout, prefix, count,
                    layout.Draw(Rect::Around({}, side, side + 2 * inset), [&](Canvas& canvas) {
                        if (alarm)
                            canvas.Glow(arrow.Grown(1), Ink(kDanger), 5);
                        else
                            canvas.Glow(arrow, Ink({}, 0.6f), 3);
                        canvas.Fill(arrow, Ink(color));
                    }));
    };
    // For fl, d and f, a further d names the alarmed twin, with the same count; bd is a plain set
    // without one.
    add("bd", 10, symbol::BonusArrow(), kFriendly, false);
    add("fl", 6, symbol::FlagshipArrow(), kEnemy, false);
    add("fld", 6, symbol::FlagshipArrow(), kBright, true);
    add("d", 10, symbol::DestroyerArrow(), kEnemy, false);
    add("dd", 10, symbol::DestroyerArrow(), kBright, true);
    add("f", 20, symbol::FighterArrow(), kEnemy, false);
    add("fd", 20, symbol::FighterArrow(), kBright, true);
}

// ---- Messages

struct Message {
    std::string_view element;
    std::string_view text;
    Vec3 tint;
};

// The element names the window and the text is merely painted, so they can differ, as for
// destroyer_in_range. AddMessages takes exactly six messages, so both tables have to keep that
// length.
constexpr std::array kBigMessages{
    Message{"ready", "FLEET INBOUND", kEnemy},
    Message{"complete", "MISSION COMPLETE", kFriendly},
    Message{"lose", "MISSION FAILED", kDanger},
    Message{"destroyer_in_range", "FLAGSHIP IN RANGE", kEnemy},
    Message{"destroyer_killed", "FLAGSHIP DESTROYED", kAccent},
    Message{"planet_in_danger", "PLANET IN DANGER", kDanger},
};

constexpr std::array kSmallMessages{
    Message{"targeted", "TARGET LOCKED", kAccent}, Message{"destroyed", "TARGET DESTROYED", kAccent},
    Message{"damaged", "WEAPON DAMAGED", kDanger}, Message{"repaired", "WEAPONS REPAIRED", kFriendly},
    Message{"fast", "TIME SPEEDS UP", kEnemy},     Message{"slow", "TIME SLOWS DOWN", kAccent},
};

// The game centres a message's picture. Room left clear below the message raises it by `lift`.
Rect Lifted(const Rect& area, float lift)
{
    // Doubled because centring shares the extra height between both ends: a banner 42 high, lifted
    // by 168, makes a picture 378 high whose middle is 168 below the banner's.
    return {area.x, area.y, area.width, area.height + 2 * lift};
}

// A comet of light whose head is toward `heading`, 1 for right or -1 for left.
Layout::Sprite Streak(Layout& layout, const Rect& area, float lift, float heading)
{
    return layout.Draw(Lifted(area, lift), [&](Canvas& canvas) {
        canvas.Fill(Shape::Box(area), [&](Vec2 p) {
            // `along` runs from 0 at the tail to 1 at the head, whichever way that is, and
            // `across` from 0 on the axis to 1 at the edge.
            const float along = 0.5f + heading * p.x / area.width, across = 2 * std::abs(p.y) / area.height;
            const float body = along * along * SmoothStep(1.0f, 0.92f, along);
            return Light(kAccent, body * 0.6f * std::pow(Saturate(1 - across), 3.0f)) +
                   Light(kBright, body * std::exp(-across * 14));
        });
    });
}

void AddMessages(Layout& layout, std::string_view kind, const std::array<Message, 6>& messages,
                 const Vec2& size, float letterSize, float lift)
{
    const Rect streak = Rect::Around({}, size.x / 2, size.y), banner = Rect::Around({}, size.x, size.y);
    // The left streak heads right and the right one left. Both take the messages' lift, which
    // keeps them level with the banner.
    layout.Window(fmt::format("left_{}", kind), Streak(layout, streak, lift, 1), Start::Hidden);
    layout.Window(fmt::format("right_{}", kind), Streak(layout, streak, lift, -1), Start::Hidden);
    for (const Message& message : messages) {
        const auto sprite = layout.Draw(Lifted(banner, lift), [&](Canvas& canvas) {
            DrawBanner(canvas, banner, message.text, letterSize, message.tint);
        });
        layout.Window(message.element, sprite, Start::Hidden);
    }
}

} // namespace

void DescribeHud(Layout& layout)
{
    AddFrame(layout);
    AddBars(layout);
    AddWeapons(layout);
    AddBonuses(layout);
    AddTargetBoxes(layout);
    AddSights(layout);
    AddArrows(layout);
    AddMessages(layout, "small", kSmallMessages, {264, 24}, 10, 0);

    // Where the screen has room, big messages go above the score, clear of the badges and the battle.
    constexpr float kAboveScore = 168;
    // At 600 a banner lifted by 168 ends 189 above the middle, within the 300 there.
    const bool roomy = layout.Size().height >= 600;
    AddMessages(layout, "big", kBigMessages, {432, 42}, 16, roomy ? kAboveScore : 0);
}

} // namespace bake
