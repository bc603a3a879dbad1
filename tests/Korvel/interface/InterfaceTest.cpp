/*
 * Tests the interface from layout file to vertices. The fixture writes a layout and a font into
 * the sandbox and lets a CKInterface take its windows; a test then posts mouse events, runs a
 * frame, and looks at the "window" messages or at the vertices in the renderer's interface queue.
 * RenderFrame empties that queue, so vertices must be read before it. Text boxes, layout choice by
 * screen size, broken layouts, cursors and the lens flare are covered as well. Settings, strings,
 * messages and the renderer are global.
 */
#include "Korvel/core/KGlobals.h"
#include "Korvel/core/KLoader.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/core/KStrings.h"
#include "Korvel/interface/KLensFlare.h"
#include "Korvel/interface/KTextBox.h"
#include "Korvel/messages/KInputMessages.h"
#include "Korvel/messages/KScreenMessages.h"
#include "Korvel/messages/KWorldMessages.h"
#include "Korvel/render/KGraphics.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Later windows lie on top of earlier ones: go covers part of under, and label covers both but is
// inactive. The odd spellings are deliberate: mixed case in names and tags, a fraction in x, and a
// second word after the texture.
constexpr std::string_view kLayout = R"(
[window]
name=under
width=200
height=100
[/window]
[Button]
name = Go
x=10.9
y=20
width=64
height=32
lx=64
px=128
twidth=256
theight=32
texture2=Menu.TGA,ignored
[/BUTTON]
[window]
name=label
width=200
height=100
active=FALSE
[/window]
[textbox]
name=story
y=200
width=101
height=70
normal=plain
linespace=10
centered=1
text=tale
[/textbox]
[cursor]
name=normal
width=8
height=8
[/cursor]
)";

class Interface : public testing::Test {
protected:
    void SetUp() override
    {
        settings = {};
        commandManager.Clear();
        // Text and font have to be in place before TakeWindows, because the story box refers to
        // both by name. In the text, # is a line break.
        stringTable["tale"] = "aaaa bbbb cc##dddddd#unseen";
        sandbox.Write("Korvel/Interface/640x480/test.int", kLayout);

        // Every glyph advances 10 pixels and is 20 high.
        std::string font = "width\t256\nheight\t256\nx\t16\ny\t20\n";
        for (int glyph = 0; glyph < CKFont::kGlyphCount; ++glyph)
            font += "w\t9\n";
        sandbox.Write("Korvel/Interface/Fonts/plain.fnt", font);

        screen.TakeWindows("test.int");
        screen.Show(true);
    }

    // One frame of the screen; what its windows reported in it.
    std::vector<std::string> Frame(std::initializer_list<MouseEvent> events)
    {
        for (const MouseEvent& event : events)
            event.Post();
        // The reports are collected between the update, which posts them, and the tick, which
        // clears them. RenderFrame then empties the queue for the next frame.
        screen.Update(0.1f);
        std::vector<std::string> reports;
        for (const CKMessage& message : Messages("window"))
            reports.push_back(message.command + ' ' + message.argument);
        commandManager.Tick();
        renderer.RenderFrame();
        return reports;
    }

    // The corners of the glyphs that a text box draws in one frame.
    static std::vector<ScreenVertex> Glyphs(CKTextBox& box, float dt)
    {
        // The text is the last thing queued, hence back(). Its corners are copied out because
        // RenderFrame clears the queue.
        box.Update(dt);
        const auto drawn = renderer.InterfaceQueue().back()->GetWorkVertices();
        std::vector<ScreenVertex> corners(drawn.begin(), drawn.end());
        renderer.RenderFrame();
        return corners;
    }

    static MouseEvent Move(int x, int y) { return {MouseEvent::Kind::Move, {x, y}}; }
    // Presses and releases carry no position of their own; they apply where the last move left the
    // cursor.
    static MouseEvent Down(int button = 0) { return {MouseEvent::Kind::Down, {}, button}; }
    static MouseEvent Up(int button = 0) { return {MouseEvent::Kind::Up, {}, button}; }

    Sandbox sandbox;
    LogCapture log;
    CKInterface screen;
};

TEST_F(Interface, TheTopmostActiveWindowTakesTheMouse)
{
    EXPECT_THAT(Frame({Move(10, 20)}), ElementsAre("mouse_over go"));
    // Releasing the other button reports nothing.
    EXPECT_THAT(Frame({Down(), Up(1), Up()}), ElementsAre("mouse_down go", "mouse_up go"));
    // The button starts at 10 and is 64 wide, so 74 is the first column outside it. label lies on
    // top there but is inactive, and the mouse falls through to under.
    EXPECT_THAT(Frame({Move(74, 20)}), ElementsAre("mouse_over under", "mouse_out go"));

    screen.SetCursor("hidden");
    // While the cursor is "hidden", the move and the press are ignored but a release is still
    // reported, for the window where the cursor was left.
    EXPECT_THAT(Frame({Move(10, 20), Down(), Up()}), ElementsAre("mouse_up under"));
    screen.SetCursor("normal");
    screen.LockInput(true);
    // Locked input drops the release too, and the cursor stays where it was.
    EXPECT_THAT(Frame({Move(10, 20), Up()}), IsEmpty());
    EXPECT_EQ(screen.GetCursorPosition(), glm::ivec2(74, 20));
}

TEST_F(Interface, AButtonShowsItsStateAndHidingTheScreenLetsGoOfIt)
{
    const CKWindow& button = *screen.FindWindow("go");
    // The button's pictures lie side by side in a texture 256 wide: the normal one at 0, the one
    // under the mouse at 64 / 256 = 0.25, the pressed one at 128 / 256 = 0.5.
    const auto leftU = [&] { return button.GetWorkVertices()[0].uv.x; };
    EXPECT_EQ(button.texture.Name(), "menu.tga");
    // 10.9 is cut to 10, and half a pixel is taken off.
    EXPECT_EQ(button.GetWorkVertices()[0].x, 9.5f);
    Frame({Move(20, 30)});
    EXPECT_EQ(leftU(), 0.25f);
    Frame({Down()});
    EXPECT_EQ(leftU(), 0.5f);
    screen.Show(false);
    // Hiding puts the button back to its normal picture without a report, even though the mouse
    // still rests on it and is held down.
    EXPECT_EQ(leftU(), 0.0f);
    EXPECT_THAT(Frame({}), IsEmpty());
}

TEST_F(Interface, TextWrapsCentresAndStopsAtTheBottom)
{
    CKTextBox& box = *screen.FindWindow<CKTextBox>("story");
    // Ten glyphs of 10 fit into 101. "aaaa bbbb" takes nine and adding " cc" would make twelve, so
    // cc wraps. The double # leaves an empty line.
    EXPECT_THAT(box.Lines(), ElementsAre("aaaa bbbb", "cc", "", "dddddd", "unseen"));

    const auto corners = Glyphs(box, 0.0f);
    // The blank between the words is drawn too, so the lines have 9 and 2 glyphs with four corners
    // each.
    ASSERT_EQ(corners.size(), 4u * 11); // two lines of 30 fit into 70
    // Corner 36 begins the second line. Centred, it starts at (101 - 20) / 2 = 40.5, cut to 40,
    // less half a pixel; its y is 200 + 30 - 0.5.
    EXPECT_EQ(corners[4 * 9].x, 39.5f);
    EXPECT_EQ(corners[4 * 9].y, 229.5f);
    EXPECT_EQ(corners[0].uv, Vec2(16, 80) / 256.0f); // 'a' is in row 4, column 1
}

TEST_F(Interface, TypingShowsACaretUntilTheTextIsOut)
{
    // At 8 characters a second, each quarter of a second brings two more. The caret counts as one
    // more glyph until the text is out, and the line break costs no time: the second step shows
    // abc, d and the caret.
    CKTextBox box("typed", {500, 100}, {.normalFont = "plain", .typing = true, .typingSpeed = 8.0f});
    box.Init();
    box.SetText("abc#def");
    EXPECT_EQ(Glyphs(box, 0.25f).size(), 4u * 3); // "ab_"
    EXPECT_EQ(Glyphs(box, 0.25f).size(), 4u * 5); // "abc", "d_"
    EXPECT_TRUE(box.IsTyping());
    EXPECT_EQ(Glyphs(box, 0.25f).size(), 4u * 6);
    EXPECT_FALSE(box.IsTyping());
}

TEST_F(Interface, AScreenGetsItsOwnLayoutOrTheLargestThatFits)
{
    for (const char* size : {"800x600", "1024x768", "1000x700"})
        sandbox.Write(std::string("Korvel/Interface/") + size + "/test.int",
                      std::string("[window]\nx=100\nname=") + size + "\n[/window]");
    const auto load = [](int width, int height) {
        settings.screenWidth = width;
        settings.screenHeight = height;
        return CKLoader::LoadInterface("test.int");
    };

    EXPECT_TRUE(load(1000, 700)->FindWindow("1000x700"));
    // 1024x768 and 1000x700 are both too tall for a height of 600, so 800x600 is the largest that
    // fits. At 720x576 just the 640x480 layout from SetUp is left.
    EXPECT_TRUE(load(1024, 600)->FindWindow("800x600"));
    EXPECT_TRUE(load(720, 576)->FindWindow("go"));
    settings.interfaceScaleX = 1.25f;
    // A screen wider than 1024 takes the 1024x768 layout, although 768 is taller than this screen.
    // The position is scaled: 100 * 1.25 = 125.
    EXPECT_EQ(load(1280, 720)->FindWindow("1024x768")->GetPosition().x, 125.0f);
}

TEST_F(Interface, ABrokenLayoutKeepsWhatIsSound)
{
    sandbox.Write("Korvel/Interface/Fonts/bad.fnt", "Width\t256\n");
    sandbox.Write("Korvel/Interface/640x480/test.int",
                  "[window]\nname=kept\nnonsense\n[/window]\n"
                  "[window]\nname=mismatched\n[/button]\n"
                  "[textbox]\nname=mute\nnormal=bad\ntext=tale\n[/textbox]\n"
                  "stray=1\n[window]\nname=unread\n[/window]\n");
    screen.TakeWindows("test.int");
    EXPECT_TRUE(screen.FindWindow("kept") && screen.FindWindow("mute"));
    EXPECT_FALSE(screen.FindWindow("mismatched") || screen.FindWindow("unread"));
    EXPECT_THAT(log.Complaints(), ElementsAre(testing::EndsWith("- 3\n"), testing::EndsWith("- 7\n"),
                                              "bad.fnt - bad font file!!!\n", testing::EndsWith("- 13\n")));
    // The windows of the first layout were replaced, or under would answer here. The new ones have
    // no size to be hit.
    EXPECT_THAT(Frame({Move(1, 1)}), IsEmpty());
}

TEST_F(Interface, FlaresLieOnTheLineThroughTheMiddleAndPulseWhenTheSunComesOut)
{
    CKLensFlare flare;
    EXPECT_TRUE(Failed(flare.Init()));
    // The second column places a flare on the line through the middle: 0 is at the sun, 100 the
    // same distance beyond. The fifth is the colour in decimal, accepted signed or unsigned: -1 is
    // white and 4294967040 is 0xFFFFFF00.
    sandbox.Write("Korvel/Interface/lensflare.int",
                  "a.tga\t0\t1\t1\t-1\t20\t20\nb.tga\t100\t2\t2\t4294967040\t20\t20\n");
    ASSERT_FALSE(Failed(flare.Init()));

    // The pulse runs on this global, not on the argument of Update, which is 0 below.
    frameTime = 0.125f;
    const auto frame = [&](bool hidden) {
        // Clearing drops the sun messages of the last frame, so the sun counts as hidden only in a
        // frame that says so again.
        commandManager.Clear();
        renderer.RenderFrame();
        SunPosition{{100, 40}}.Post();
        if (hidden)
            kSunHidden.Post();
        flare.Update(0.0f);
        return flare.FindWindow("0")->sizeScale;
    };
    frame(true);
    EXPECT_THAT(renderer.InterfaceQueue(), IsEmpty());
    frame(false);
    // The size falls by 12 a second, here 1.5 a frame, from 2.5 to its resting value of 1.
    EXPECT_EQ(frame(false), 2.5f);
    EXPECT_EQ(frame(false), 1.0f);

    const CKWindow& opposite = *flare.FindWindow("1");
    // The middle is (320, 240). The sun at (100, 40) is 220, 200 away from it, and the same step
    // beyond gives (540, 440).
    EXPECT_EQ(opposite.GetPosition() + opposite.GetHalfSize(), Vec2(540, 440));
    EXPECT_EQ(flare.FindWindow("0")->color, kWhite);
    EXPECT_EQ(opposite.color, 0xFFFFFF00);
    EXPECT_EQ(renderer.InterfaceQueue().size(), 2u);
}

TEST_F(Interface, AFlareShowsBeforeTheSunIsPlacedAndItsPulseMayUndershootForAFrame)
{
    sandbox.Write("Korvel/Interface/lensflare.int", "a.tga\t0\t1\t1\t-1\t20\t20\n");
    CKLensFlare flare;
    ASSERT_FALSE(Failed(flare.Init()));
    const auto frame = [&](float seconds, bool placed, bool hidden = false) {
        frameTime = seconds;
        commandManager.Clear();
        renderer.RenderFrame();
        if (placed)
            SunPosition{{100, 40}}.Post();
        if (hidden)
            kSunHidden.Post();
        flare.Update(0.0f);
        return flare.FindWindow("0")->sizeScale;
    };

    frame(0.1f, false);
    ASSERT_EQ(renderer.InterfaceQueue().size(), 1u);
    EXPECT_EQ(renderer.InterfaceQueue().front()->GetWorkVertices()[0].x, -0.5f);

    std::vector<float> sizes(4);
    for (float& size : sizes)
        size = frame(0.1f, true);
    // Each frame takes off 1.2. The third lands at 0.4, below the resting size, and the one after
    // it settles at 1.
    EXPECT_THAT(sizes, testing::Pointwise(testing::FloatNear(1e-4f), {2.8f, 1.6f, 0.4f, 1.0f}));

    frame(1.0f, true, true); // a long frame as the sun goes behind something
    // The size during the long frame is left unchecked. The frame after it must have settled at
    // exactly 0.
    EXPECT_EQ(frame(0.1f, true, true), 0.0f);
}

TEST_F(Interface, ALaterLayoutAddsItsCursorsToThoseOfTheScreen)
{
    // The second cursor reuses the name normal. Being 2 wide instead of 8, it shows by its right
    // edge which one is drawn: 30 + 2 - 0.5 = 31.5.
    sandbox.Write("Korvel/Interface/640x480/aim.int",
                  "[cursor]\nname=aim\nwidth=4\nheight=4\n[/cursor]\n"
                  "[cursor]\nname=normal\nwidth=2\nheight=2\n[/cursor]\n");
    screen.TakeWindows("aim.int");
    screen.SetCursorPosition({30, 40});
    screen.Update(0.0f);
    EXPECT_EQ(renderer.InterfaceQueue().back()->GetWorkVertices()[2].x, 31.5f); // the new "normal"
    renderer.RenderFrame();

    screen.TakeWindows("test.int");
    // test.int defines no aim, so this cursor must have outlived the second change of layout. Its
    // right edge is 30 + 4 - 0.5.
    screen.SetCursor("aim");
    screen.Update(0.0f);
    EXPECT_EQ(renderer.InterfaceQueue().back()->GetWorkVertices()[2].x, 33.5f);
    renderer.RenderFrame();
}

} // namespace
