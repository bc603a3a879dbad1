/*
 * Describes the menu pages, the briefing, the pause window and the full-screen pictures as calls
 * on a Layout. Each Describe function lays out rectangles on the 1024x768 plane, paints what never
 * changes into a panel's single picture, then adds the buttons, text boxes and windows that lie
 * over it. The painted and the added parts compute their places with the same helpers, Row above
 * all, which keeps them aligned. Painters run during the call that takes them, so they may capture
 * locals by reference.
 */
#include "tools/bake/interface/Screens.h"
#include "tools/bake/interface/Symbols.h"
#include "tools/bake/interface/Theme.h"

#include <fmt/core.h>

namespace bake {

namespace {

constexpr float kPadding = 40;       // between a page's edge and what is on it
constexpr float kHeaderHeight = 100; // from a page's top to its content
constexpr float kButtonHeight = 52;

void AddCursor(Layout& layout)
{
    // The picture's own area starts at the plane's origin, so the arrow's points are also offsets
    // within the picture. The glow goes first to lie beneath the arrow.
    layout.Cursor(layout.Draw({0, 0, 28, 34}, [](Canvas& canvas) {
        const Shape arrow = Shape::Polygon({{1.5f, 1.5f}, {21, 19}, {10, 20}, {2.5f, 28}});
        canvas.Glow(arrow, Ink({}, 0.9f), 5);
        canvas.Fill(arrow, Gradient({0, 0}, Ink(kBright), {12, 22}, Ink(kAccent)));
    }));
}

void AddButton(Layout& layout, std::string_view element, const Rect& area, std::string_view label,
               const Vec3& tint = kAccent)
{
    layout.Button(element, area, [&](Canvas& canvas, Look look) {
        // DrawPlate paints the plate and returns the ink for that look. As an argument it is
        // evaluated before Write runs, so the label lands on top of the plate.
        canvas.Write(label, kLabel, area.Centre(), Align::Centre, DrawPlate(canvas, area, look, tint));
    });
}

// A panel with a heading, on which `paint` draws whatever never changes.
void AddPanel(Layout& layout, const Rect& page, std::string_view heading, const Painter& paint)
{
    // Heading, rule and fixed content share one picture, and `paint` comes last, over the panel.
    // The rule at 76 leaves 24 units before the content at kHeaderHeight.
    layout.Decoration(page, [&](Canvas& canvas) {
        DrawPanel(canvas, page);
        canvas.Write(heading, kHeading, page.Low() + Vec2(kPadding, 46), Align::Left, Ink(kBright));
        DrawRule(canvas, page.Low() + Vec2(kPadding, 76), page.width - 2 * kPadding);
        paint(canvas);
    });
}

// A panel with a row of signal lamps beside its heading, which the game makes shimmer.
void AddLivePanel(Layout& layout, const Rect& page, std::string_view heading, const Painter& paint)
{
    AddPanel(layout, page, heading, paint);
    constexpr int kLamps = 3;
    for (int i = 0; i < kLamps; ++i) {
        // Lamps run from right to left, 10 apart and 8 wide. On a page whose right edge is 720, s1
        // starts at x = 672, s2 at 662 and s3 at 652.
        const Rect lamp{page.Right() - kPadding - 8 - float(i) * 10, page.y + 36, 8, 20};
        layout.Window(fmt::format("s{}", i + 1), layout.Draw(lamp, [&](Canvas& canvas) {
            canvas.Wash([&](Vec2 p) {
                // Light fades with the distance from the lamp's centre and is spent 2.5 units to
                // the side, inside the picture's half width of 4, so no edge shows. The divisor
                // dims the lamps in turn: a half, a third, a quarter.
                const Vec2 offset = glm::abs(p - lamp.Centre());
                return Light(kAccent,
                             SmoothStep(2.5f, 0.5f, offset.x) * SmoothStep(10, 0, offset.y) / float(i + 2));
            });
        }));
    }
}

// A page that is reached from the main menu and leads back there.
void AddPage(Layout& layout, const Rect& page, std::string_view heading, const Painter& paint)
{
    AddLivePanel(layout, page, heading, paint);
    // The button takes the band from 80 to 28 units above the page's bottom, so a page's rows have
    // to end before that. Its plate starts 4 units left of the content, as the plates on the
    // difficulty and pause pages do.
    AddButton(layout, "menu", {page.x + kPadding - 4, page.Bottom() - 28 - kButtonHeight, 180, kButtonHeight},
              "BACK");
    AddCursor(layout);
}

Rect Page(float width, float height)
{
    // A page of 608x528 thus gets its corner at (208, 120).
    return Rect::Around(kScreen.Centre(), width, height);
}

// Row `index` of a page's content.
Rect Row(const Rect& page, size_t index, float height)
{
    // The height is also the distance between rows, so all rows of one page must be asked for with
    // the same value. A height of 0 gives just the content's top left corner and width.
    return {page.x + kPadding, page.y + kHeaderHeight + float(index) * height, page.width - 2 * kPadding,
            height};
}

// ---- Options

struct Option {
    std::string_view label;
    // When this is empty, the label sits on the row's middle line instead of 12 units above it.
    std::string_view note;
    // Part of the element names: a slider makes min_ and max_ buttons from it, a switch uses it
    // bare and with a 2 added.
    std::string_view name;
    std::string_view steps{}; // the prefix of a slider's lit steps; a switch has none
};

// The names need not match the labels: MOUSE SPEED yields min_blur, max_blur and the steps b1 to
// b6. DescribeOptions gives each entry one row, in this order.
constexpr std::array kOptions{
    Option{"SOUND", "", "sound", "ss"},
    Option{"MUSIC", "", "music", "m"},
    Option{"MOUSE SPEED", "", "blur", "b"},
    Option{"INVERT VERTICAL AXIS", "Push the mouse forward to dive", "invert_y"},
    Option{"SIMPLE CONTROLS", "The ship stops turning when the mouse stops", "control"},
};

constexpr int kSliderSteps = 6;
constexpr float kStepPitch = 34;
// Side of a slider's square buttons, and the height of a switch.
constexpr float kKnob = 46;

Rect SliderStep(const Rect& row, int step)
{
    // Steps grow from 10 to 26 units but share a bottom edge 13 below the row's middle, since the
    // height is taken off y again.
    const float height = 10 + 3.2f * float(step);
    // In a row ending at 808, the steps fill 561 to 759, between the minus button that ends at 558
    // and the plus button that starts at 762. The 3 centres each 28 wide step in its pitch of 34.
    return {row.Right() - kKnob - float(kSliderSteps - step) * kStepPitch + 3, row.Centre().y + 13 - height,
            kStepPitch - 6, height};
}

void DrawOption(Canvas& canvas, const Rect& row, const Option& option)
{
    const Vec2 left(row.x, row.Centre().y);
    canvas.Write(option.label, kLabel, left - Vec2(0, option.note.empty() ? 0 : 12), Align::Left, Ink(kText));
    canvas.Write(option.note, kNote, left + Vec2(0, 14), Align::Left, Ink(kMuted));
    DrawRule(canvas, {row.x, row.Bottom()}, row.width, 0.16f);
    // The unlit steps belong to the panel's picture and stay visible; AddSlider puts the lit ones
    // over them at the same places. Without a prefix the loop ends at once, so a switch gets none.
    for (int step = 0; step < kSliderSteps && !option.steps.empty(); ++step)
        canvas.Fill(Shape::Box(canvas.Snapped(SliderStep(row, step))), Ink(kAccent, 0.14f));
}

void AddSlider(Layout& layout, const Rect& row, const Option& option)
{
    for (int step = 0; step < kSliderSteps; ++step) {
        const Rect area = SliderStep(row, step);
        // Each lit step is a window of its own, numbered from 1. Its canvas covers only the step,
        // so a box as large as the plane fills it right to the edges.
        layout.Window(fmt::format("{}{}", option.steps, step + 1), layout.Draw(area, [](Canvas& canvas) {
            canvas.Fill(Shape::Box(kScreen), Ink(kAccent));
        }));
    }
    for (const bool up : {false, true}) {
        // Minus stands left of all the steps, plus at the row's right end.
        const float x = row.Right() - kKnob - (up ? 0 : kSliderSteps * kStepPitch + kKnob);
        const Rect area{x, row.Centre().y - kKnob / 2, kKnob, kKnob};
        layout.Button(
            fmt::format("{}_{}", up ? "max" : "min", option.name), area, [&](Canvas& canvas, Look look) {
                // Snapped takes a rectangle, so an empty one serves to bring a single point onto
                // the pixel grid.
                const Vec2 centre = canvas.Snapped({area.Centre().x, area.Centre().y, 0, 0}).Low();
                // The dash is built in whole pixels around the origin, then scaled back to plane
                // units. With a pixel of 0.8 units, 7 / 0.8 rounds to 9, so it is 18 pixels long
                // and 2 thick. Even sizes around a snapped centre keep its edges sharp.
                const Shape dash = Shape::Box(Rect::Around({}, 2 * std::round(7 / canvas.Pixel()), 2))
                                       .Scaled(canvas.Pixel());
                canvas.Fill((up ? dash | dash.Turned(90) : dash).Moved(centre),
                            DrawPlate(canvas, area, look));
            });
    }
}

void AddSwitch(Layout& layout, const Rect& row, const Option& option)
{
    const Rect area{row.Right() - 120, row.Centre().y - kKnob / 2, 120, kKnob};
    // Two buttons over the same area, one for each state: invert_y is the off face and invert_y2
    // the on face.
    for (const bool on : {false, true})
        layout.Button(fmt::format("{}{}", option.name, on ? "2" : ""), area, [&](Canvas& canvas, Look look) {
            const Vec4 ink = DrawPlate(canvas, area, look);
            // The knob sits 29 units to the right for on and to the left for off; the word goes to
            // the other side, at 0.8 of that distance.
            const Vec2 side(on ? 29 : -29, 0);
            // Only the pressed look takes the plate's ink; otherwise the knob's colour keeps
            // telling on from off, even while lit.
            canvas.Fill(Shape::Chamfered(canvas.Snapped(Rect::Around(area.Centre() + side, 42, 26)), 6),
                        look == Look::Pressed ? ink : Ink(on ? kAccent : kDisabled));
            canvas.Write(on ? "ON" : "OFF", kCaption, area.Centre() - side * 0.8f, Align::Centre, ink);
        });
}

// ---- Briefing

void DrawLegend(Canvas& canvas, const Rect& area)
{
    struct Entry {
        Shape symbol;
        Vec3 color;
        std::string_view meaning;
    };
    const std::array entries{
        Entry{symbol::FighterArrow(), kEnemy, "Fighter"},
        Entry{symbol::DestroyerArrow(), kEnemy, "Destroyer"},
        Entry{symbol::FlagshipArrow(), kEnemy, "Flagship"},
        Entry{symbol::BonusArrow(), kFriendly, "Bonus"},
        Entry{symbol::GunLead(), kEnemy, "Aim here"},
    };
    // Each entry is centred in an equal share of the width: 440 units make five columns of 88, the
    // first symbol 44 in. The area's height is not read.
    const float pitch = area.width / float(entries.size());
    Vec2 at(area.x + pitch / 2, area.y + 16);
    for (const Entry& entry : entries) {
        canvas.Fill(entry.symbol.Moved(at), Ink(entry.color));
        canvas.Write(entry.meaning, {Weight::Regular, 11}, at + Vec2(0, 32), Align::Centre, Ink(kMuted));
        at.x += pitch;
    }
}

} // namespace

void DescribeMainMenu(Layout& layout)
{
    constexpr Vec2 kLogoCentre(368, 190);
    // kLogoArea is relative to the logo's centre, so both corners are shifted by it to give the
    // area on the plane.
    layout.Decoration(Rect::Between(kLogoCentre + kLogoArea.Low(), kLogoCentre + kLogoArea.High()),
                      [&](Canvas& canvas) { DrawLogo(canvas, kLogoCentre, 1.0f); });

    // The element's name, then the label painted into its picture. The two are independent:
    // credits reads RECORDS.
    constexpr std::array<std::array<std::string_view, 2>, 6> kEntries{{
        {"new_game", "NEW CAMPAIGN"},
        {"load_game", "MISSIONS"},
        {"options", "OPTIONS"},
        {"credits", "RECORDS"},
        {"authors", "AUTHORS"},
        {"exit", "QUIT"},
    }};
    Rect area{68, 352, 320, 56};
    for (const auto& entry : kEntries) {
        layout.Button(entry[0], area, [&](Canvas& canvas, Look look) {
            const Vec4 ink = DrawPlate(canvas, area, look);
            // Arrow and label move 6 units to the right when lit or pressed; the area stays the
            // same, as all looks must share it.
            const Vec2 left(area.x + (look == Look::Normal ? 28.0f : 34.0f), area.Centre().y);
            canvas.Fill(symbol::FighterArrow().Scaled(0.8f).Turned(90).Moved(left),
                        look == Look::Normal ? Ink(kAccent, 0.6f) : ink);
            canvas.Write(entry[1], {Weight::Bold, 15, 0.24f}, left + Vec2(22, 0), Align::Left, ink);
        });
        // Safe to change here although the painter captured it by reference, because Button has
        // already drawn all three looks.
        area.y += area.height;
    }
    AddCursor(layout);
}

void DescribeDifficulty(Layout& layout)
{
    struct Level {
        std::string_view element, label, note;
    };
    constexpr std::array kLevels{
        Level{"novice", "NOVICE", "Room to learn, and to make mistakes"},
        Level{"experienced", "EXPERIENCED", "A fair fight"},
        Level{"professional", "PROFESSIONAL", "Every miss has its price"},
        Level{"superman", "SUPERMAN", "No mercy for you or for the planet"},
    };
    const Rect page = Page(608, 528);
    AddPage(layout, page, "DIFFICULTY", [](Canvas&) {});
    for (size_t rank = 0; rank < kLevels.size(); ++rank) {
        const Rect area = Row(page, rank, 82);
        // Two units less than the row's height leave a gap between neighbouring plates.
        const Rect face{area.x - 4, area.y, area.width + 8, area.height - 2};
        layout.Button(kLevels[rank].element, face, [&](Canvas& canvas, Look look) {
            const Vec4 ink = DrawPlate(canvas, face, look);
            const Vec2 left(face.x + 30, face.Centre().y);
            canvas.Write(kLevels[rank].label, {Weight::Bold, 15, 0.24f}, left - Vec2(0, 13), Align::Left,
                         ink);
            canvas.Write(kLevels[rank].note, kNote, left + Vec2(0, 14), Align::Left,
                         look == Look::Normal ? Ink(kMuted) : ink);
            const Vec4 earned = look == Look::Normal ? Ink(kAccent) : ink;
            const Shape stripe = Shape::Polygon({{0, -12}, {8, -12}, {18, 0}, {8, 12}, {0, 12}, {10, 0}});
            // Every level shows all four stripes and dims those above its rank to 0.16, so rank 1
            // has two bright ones. The last ends at 96 - 48 - 18 = 30 units from the right edge,
            // matching the text's margin on the left.
            for (size_t i = 0; i < kLevels.size(); ++i)
                canvas.Fill(stripe.Moved({face.Right() - 96 + 16 * float(i), left.y}),
                            earned * (i <= rank ? 1.0f : 0.16f));
        });
    }
}

void DescribeMissionList(Layout& layout)
{
    constexpr int kAcross = 4, kMissions = 16;
    constexpr float kGap = 12;
    const Rect page = Page(816, 576);
    const auto tile = [&](int mission) {
        const Rect row = Row(page, mission / kAcross, kSlotHeight + kGap);
        // Adding one gap before dividing lets the last column end flush with the row: (736 + 12) /
        // 4 is a pitch of 187 and a tile of 175, and 3 * 187 + 175 = 736. Mission 5, counted from
        // 0, falls in the second row and second column.
        const float pitch = (row.width + kGap) / kAcross;
        return Rect{row.x + float(mission % kAcross) * pitch, row.y, pitch - kGap, kSlotHeight};
    };
    AddPage(layout, page, "MISSIONS", [&](Canvas& canvas) {
        // The plates are fixed parts of the panel, under the text boxes. Growing them by 4 on each
        // side still leaves 4 of the 12 units between them.
        for (int mission = 0; mission < kMissions; ++mission)
            DrawPlate(canvas, tile(mission).Grown(4), Look::Normal);
        // 54 units above the page's bottom is the middle of the BACK button, so the note lines up
        // with it.
        canvas.Write("More missions open as you fly", kNote, page.High() - Vec2(kPadding, 54), Align::Right,
                     Ink(kMuted));
    });
    for (int number = 1; number <= kMissions; ++number) {
        // Tiles count from 0, element names and string table entries from 1.
        const Rect area = tile(number - 1);
        const std::string title = fmt::format("title{}", number);
        // With no lit font the title is written as inactive; the save box, which covers the whole
        // tile, is the one that answers the mouse.
        layout.TextBox(title, {area.x, area.Bottom() - 30, area.width, kTitleFont.lineHeight + 2}, title,
                       {.font = &kTitleFont, .centred = true});
        // The fonts go by position: normal, lit, pressed. The locked font therefore fills the
        // pressed place.
        layout.TextBox(fmt::format("save{}", number), area, fmt::format("level{}", number),
                       {&kSlotFont, &kLitSlotFont, &kLockedSlotFont, true});
    }
}

void DescribeOptions(Layout& layout)
{
    constexpr float kRowHeight = 70;
    const Rect page = Page(672, 560);
    AddPage(layout, page, "OPTIONS", [&](Canvas& canvas) {
        for (size_t i = 0; i < kOptions.size(); ++i)
            DrawOption(canvas, Row(page, i, kRowHeight), kOptions[i]);
    });
    for (size_t i = 0; i < kOptions.size(); ++i)
        (kOptions[i].steps.empty() ? AddSwitch : AddSlider)(layout, Row(page, i, kRowHeight), kOptions[i]);
}

void DescribeAuthors(Layout& layout)
{
    struct Credit {
        std::string_view role, first, second;
    };
    constexpr std::array kCredits{
        Credit{"GAME AND KORVEL ENGINE",
               "Made by the Helvarn Rise contributors:", "code, ships, skies, sound and music"},
        Credit{"LIBRARIES", "SDL, OpenAL Soft, libsndfile, libepoxy, Dear ImGui,",
               "GLM, stb, {fmt}, GoogleTest and Google Benchmark"},
        Credit{"TYPEFACE", "Play, by Jonas Hecksher,", "under the SIL Open Font License"},
    };
    const Rect page = Page(640, 528);
    AddPage(layout, page, "AUTHORS", [&](Canvas& canvas) {
        constexpr Lettering kLine{Weight::Regular, 14, 0.03f};
        for (size_t i = 0; i < kCredits.size(); ++i) {
            // Three rows of 110 end at 430, just above the BACK button at 448; a fourth credit
            // would need a taller page or closer rows.
            const Vec2 corner = Row(page, i, 110).Low();
            canvas.Write(kCredits[i].role, kCaption, corner + Vec2(0, 14), Align::Left, Ink(kAccent));
            canvas.Write(kCredits[i].first, kLine, corner + Vec2(0, 44), Align::Left, Ink(kText));
            canvas.Write(kCredits[i].second, kLine, corner + Vec2(0, 70), Align::Left, Ink(kText));
        }
    });
}

void DescribeRecords(Layout& layout)
{
    constexpr size_t kRecords = 10;
    constexpr float kRowHeight = 38.4f, kPointsWidth = 124;
    const Rect page = Page(672, 592);
    AddPage(layout, page, "RECORDS", [&](Canvas& canvas) {
        // Shades every other row, starting with the first. Rows of 38.4 units seldom begin on a
        // whole pixel, hence the snapping.
        for (size_t i = 0; i < kRecords; i += 2)
            canvas.Fill(Shape::Box(canvas.Snapped(Row(page, i, kRowHeight))), Light(kAccent, 0.06f));
    });
    for (size_t i = 0; i < kRecords; ++i) {
        const Rect row = Row(page, i, kRowHeight);
        // An empty key writes no text entry, as the game fills these boxes in. The name box takes
        // what is left of the row: 592 - 16 - 124 = 452 units.
        layout.TextBox(fmt::format("save{}", i + 1),
                       {row.x + 16, row.y + 3, row.width - 16 - kPointsWidth, 34}, "", {&kRecordFont});
        layout.TextBox(fmt::format("rec{}", i + 1), {row.Right() - kPointsWidth, row.y + 3, kPointsWidth, 34},
                       "", {.font = &kPointsFont, .centred = true});
    }
}

void DescribeBriefing(Layout& layout)
{
    // The picture is square, and a screen shows its upper three quarters.
    layout.Backdrop("menu", "init.tga", "ui_picture.fx", 0.75f);

    constexpr Rect kOrders{24, 40, 480, 440}, kControls{520, 40, 480, 440};
    // Zero height because only the content's corner and width matter here: orders becomes x = 64,
    // y = 140, 400 wide.
    const Rect orders = Row(kOrders, 0, 0), controls = Row(kControls, 0, 0);
    AddPanel(layout, kOrders, "BRIEFING", [&](Canvas& canvas) {
        canvas.Write("ORDERS", kCaption, orders.Low() + Vec2(0, 128), Align::Left, Ink(kAccent));
    });
    AddPanel(layout, kControls, "CONTROLS", [&](Canvas& canvas) {
        canvas.Write("MARKERS", kCaption, controls.Low() + Vec2(0, 214), Align::Left, Ink(kAccent));
        DrawLegend(canvas, {controls.x - 20, controls.y + 240, controls.width + 40, 0});
    });
    // The captions painted above fix these boxes: the story ends at y = 240, ORDERS stands at 268
    // and the task starts at 284.
    layout.TextBox("text", {orders.x, orders.y - 8, orders.width + 12, 108}, "briefing_story", {&kBodyFont});
    layout.TextBox("task", {orders.x, orders.y + 144, orders.width + 12, 162}, "briefing_task", {&kBodyFont});
    // Actions and keys are separate boxes with the same top and height, side by side as two
    // columns of 120 and 300 units.
    layout.TextBox("weapon", {controls.x, controls.y - 8, 120, 190}, "briefing_actions", {&kBodyFont});
    layout.TextBox("keys", {controls.x + 120, controls.y - 8, 300, 190}, "briefing_keys", {&kKeyFont});

    const Rect prompt = Rect::Around({512, 704}, 720, 52);
    layout.Window("loading", layout.Draw(prompt, [&](Canvas& canvas) {
        DrawBanner(canvas, prompt, "LOADING", 15, kMuted);
    }));
    // Lies exactly over the loading banner and starts hidden, so that LOADING is what shows at
    // first.
    layout.Window("press",
                  layout.Draw(prompt,
                              [&](Canvas& canvas) {
                                  DrawBanner(canvas, prompt, "PRESS ANY KEY TO LAUNCH", 17, kAccent);
                              }),
                  Start::Hidden);
    AddCursor(layout);
}

void DescribePause(Layout& layout)
{
    const Rect page = Page(416, 312);
    AddLivePanel(layout, page, "PAUSED", [](Canvas&) {});
    const auto place = [&](size_t index) {
        const Rect row = Row(page, index, 60);
        return Rect{row.x - 4, row.y, row.width + 8, 56};
    };
    // The names answer whether to leave the mission, so RESUME is no and ABANDON MISSION is yes.
    AddButton(layout, "no", place(0), "RESUME");
    AddButton(layout, "options", place(1), "OPTIONS");
    AddButton(layout, "yes", place(2), "ABANDON MISSION", kDanger);
    AddCursor(layout);
}

void DescribeFade(Layout& layout)
{
    layout.Backdrop("fade", "ui_black.tga", "ui_fade.fx");
    // Key adds to the element last added, so this has to follow the backdrop directly.
    layout.Key("vertexeffect", "movingtex");
}

void DescribeSplash(Layout& layout)
{
    layout.Backdrop("splash", "logo.jpg", "ui_picture.fx");
    // The text starts hidden and, at 20 characters a second, a line of 60 takes three seconds to
    // type.
    layout.TextBox("text", {152, 80, 720, 330}, "final",
                   {.font = &kStoryFont, .centred = true, .typingSpeed = 20, .start = Start::Hidden});
}

} // namespace bake
