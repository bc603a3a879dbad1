/*
 * Tests the menus one at a time, by the input they get and the commands they leave on the bus.
 * `Open` puts a new screen in the place of the last, and `Click` and `Type` turn into records that
 * `Frame` posts just before it updates that screen. The screens share `settings` and the sandbox's
 * records file, so a later `Open` in the same test sees what an earlier one left there.
 */
#include "Korvel/core/KFile.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/core/KStrings.h"
#include "Korvel/interface/KTextBox.h"
#include "Korvel/messages/KInputMessages.h"
#include "Korvel/render/KGraphics.h"
#include "screens/KCredits.h"
#include "screens/KLoadGame.h"
#include "screens/KMainMenu.h"
#include "screens/KOptions.h"
#include "tests/support/BusText.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// One menu at a time, with its real layout.
class Menu : public testing::Test {
protected:
    Menu()
    {
        sandbox.AddGameContent();
        settings = {};
        stringTable["player"] = "Ace";
        commandManager.Clear();
    }

    // The reference holds until the next `Open`, which destroys the screen it belongs to.
    template <typename Screen>
    Screen& Open()
    {
        screen = std::make_unique<Screen>();
        screen->Init();
        screen->Show(true);
        return static_cast<Screen&>(*screen);
    }

    template <typename... Records>
    void Frame(float dt, const Records&... records)
    {
        // Only one tick, before the posting, so the screen reads the records in the very frame in
        // which they are posted. Its own commands stay on the bus until the next `Frame`.
        commandManager.Tick();
        (records.Post(), ...);
        screen->Update(dt);
        renderer.RenderFrame();
    }

    void Click(std::string_view control, int button = 0)
    {
        const CKWindow& window = *screen->FindWindow(control);
        const glm::ivec2 point = window.GetPosition() + window.GetHalfSize();
        // There is no press, only the release, since that is what the controls act on. No time
        // passes, so a click does not advance what moves or blinks.
        Frame(0.0f, MouseEvent{MouseEvent::Kind::Move, point},
              MouseEvent{MouseEvent::Kind::Up, point, button});
    }

    void Type(std::string_view text)
    {
        // Unsigned, so that a byte above 127 arrives as a positive code. Each character has a
        // frame to itself.
        for (const unsigned char code : text)
            Frame(0.0f, TypedCharacter{code});
    }

    std::string TextOf(std::string_view name) const
    {
        const auto& lines = screen->FindWindow<CKTextBox>(name)->Lines();
        return lines.empty() ? "" : lines.front();
    }

    auto Lit(std::string_view bar) const
    {
        return std::ranges::count_if(ElementRow(*screen, bar, 6), &CKElement::IsVisible);
    }

    // Writes the number of unlocked levels, then rows of a name and a score that rise from 10 in
    // tens. `tail` follows as raw bytes, so that a file can break off in the middle of a row.
    static void WriteRecords(int rows, std::string_view tail = {})
    {
        CKFileWriter file(EnginePath("records.dat"), Storage::Scrambled);
        file.WriteInt(7);
        for (int i = 1; i <= rows; ++i) {
            file.WriteString("Row");
            file.WriteInt(i * 10);
        }
        file.WriteBytes(tail);
        file.Save();
    }

    Sandbox sandbox;
    std::unique_ptr<CKInterface> screen;
};

TEST_F(Menu, SlidersMoveInSixthsBetweenTheirEnds)
{
    struct Case {
        float from;
        std::string_view control;
        float to;
        int lit;
    };
    // A click moves the volume by a sixth and stops at 0 and 1: 0.5 falls to 0.3333, and 0.9 rises
    // only to 1. The lights are rounded up, so 0.0033 still shows one of six.
    for (const Case& c : {Case{0.5f, "min_sound", 0.3333f, 2}, Case{0.45f, "max_sound", 0.6167f, 4},
                          Case{0.9f, "max_sound", 1, 6}, Case{0.1f, "min_sound", 0, 0},
                          Case{0.17f, "min_sound", 0.0033f, 1}, Case{0, "max_sound", 0.1667f, 1}}) {
        settings.soundVolume = c.from;
        Open<CKOptions>();
        Click(c.control, 1); // the right button does nothing
        Click(c.control);
        EXPECT_NEAR(settings.soundVolume, c.to, 1e-3) << c.from;
        EXPECT_EQ(Lit("ss"), c.lit) << c.from;
        EXPECT_EQ(Lit("m") + Lit("b"), 6);
    }
}

TEST_F(Menu, DecorationsHopAPixelAfterASecondOnView)
{
    sandbox.Write("Korvel/Interface/640x480/options.int", "[window]\nname=s24\ny=50\n[/window]\n");
    const CKWindow& decoration = *Open<CKOptions>().FindWindow("s24");
    std::vector<float> rows;
    // The first second only starts the movement. The hop comes with the second short frame and
    // goes back with the fourth, and a very long frame still leaves the window within a pixel of
    // its place.
    for (const float dt : {1.0f, 0.03f, 0.03f, 0.03f, 0.03f, 9.0f}) {
        Frame(dt);
        rows.push_back(decoration.GetPosition().y);
    }
    EXPECT_THAT(rows, ElementsAre(50, 50, 49, 49, 50, 49));
}

// d and u: Esc goes down or up in a frame; h: the menu is hidden and shown again; l: its input is locked, as
// when a click sends it away, which leaves it on view.
TEST_F(Menu, TheMainMenuLeavesOnEscOnlyIfItSawTheKeyGoDownAndUp)
{
    struct Case {
        std::string_view steps;
        int exits;
    };
    // Each pair of down and up counts once, so the second up in `duu` does nothing. Hiding the
    // menu makes it forget a key that is down, while locking its input does not stop Esc.
    for (const Case& c : {Case{"du", 1}, Case{"d", 0}, Case{"u", 0}, Case{"duu", 1}, Case{"dudu", 2},
                          Case{"dhu", 0}, Case{"dlu", 1}, Case{"ldu", 1}}) {
        Open<CKMainMenu>();
        int exits = 0;
        for (const char step : c.steps) {
            if (step == 'h') {
                screen->Show(false);
                screen->Show(true);
            } else if (step == 'l') {
                screen->LockInput(true);
            } else {
                Frame(0.0f, ActionKey{"esc", step == 'd'});
                // Counted after each frame, because the next one clears the bus.
                exits += static_cast<int>(std::ranges::count(BusText("change_game_mode"), "exit_game "));
            }
        }
        EXPECT_EQ(exits, c.exits) << c.steps;
    }
}

TEST_F(Menu, OnlyOpenMissionsCanBeChosen)
{
    // A count of 6 opens missions 1 to 5, so `save6` does nothing and `save5` chooses index 4.
    // Choosing a mission also gives up the campaign's score.
    settings.levelsUnlocked = 6;
    settings.campaignScore = 900;
    Open<CKLoadGame>();
    Click("save6");
    EXPECT_THAT(BusText("change_interface"), IsEmpty());
    Click("save5");
    EXPECT_THAT(BusText("change_interface"), ElementsAre(StartsWith("select_level")));
    EXPECT_EQ(settings.missionIndex, 4);
    EXPECT_EQ(settings.campaignScore, 0);

    settings.allLevels = true;
    screen->Show(true);
    Click("save16");
    EXPECT_EQ(settings.missionIndex, 15);
}

TEST_F(Menu, ADamagedRecordsFileGivesWhatIsWholeInIt)
{
    struct Case {
        std::string_view what;
        std::function<void()> write;
        int levelsUnlocked, lowest;
        std::string_view best;
    };
    // The case without a file must come first, since the others leave one behind. If the count
    // cannot be read, the defaults hold, with 2 levels and a full table; once it can, only whole
    // rows are taken. Of twelve rows the first ten stay, with scores of 10 to 100, so the lowest
    // is 10 and not 30.
    const Case cases[]{
        {"none", [] {}, 2, 100, "01. Ace"},
        {"empty", [&] { sandbox.Write("Korvel/records.dat", ""); }, 2, 100, "01. Ace"},
        {"cut in the count", [&] { sandbox.Write("Korvel/records.dat", "ab"); }, 2, 100, "01. Ace"},
        {"count alone", [] { WriteRecords(0); }, 7, 0, ""},
        {"cut in a score",
         [] {
             // The length is given because the text contains zero bytes, at which a plain literal
             // would end.
             WriteRecords(3, {"\1\0\0\0X\1", 6});
         },
         7, 10, "01. Row"},
        {"huge name", [] { WriteRecords(3, "\xff\xff\xff\x7fXXXXXXXX"); }, 7, 10, "01. Row"},
        {"twelve rows", [] { WriteRecords(12); }, 7, 10, "01. Row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A value that no case expects, so that a count left as it was would show.
        settings.levelsUnlocked = 99;
        c.write();
        EXPECT_EQ(Open<CKCredits>().LowestScore(), c.lowest);
        EXPECT_EQ(settings.levelsUnlocked, c.levelsUnlocked);
        EXPECT_EQ(TextOf("save1"), c.best);
    }

    // A score that ranks below the tenth row asks for no name, so the pointer still works.
    Open<CKCredits>().AddScore(25);
    Click("menu");
    EXPECT_THAT(BusText("change_interface"), ElementsAre(StartsWith("main_menu")));
}

TEST_F(Menu, ANewRecordTakesANameOfSixteenLettersAndSpaces)
{
    Open<CKCredits>().AddScore(850);
    // The first backspace has nothing to erase, the digit, the accented letter and the sign are
    // refused, and the `x` is erased again. The underscore is the cursor, which has blinked off
    // 0.6 seconds later.
    Type("\bJo 7\xe9#x\bDoe");
    EXPECT_EQ(TextOf("save3"), "03. Jo Doe_");
    Frame(0.6f);
    EXPECT_EQ(TextOf("save3"), "03. Jo Doe");
    // While a name is being typed the mouse does nothing.
    Click("menu");
    EXPECT_THAT(BusText("change_interface"), IsEmpty());
    // Six characters are there already, so the first ten letters fill the sixteen and the other
    // three are dropped. Esc ends the name, and the `z` after it no longer counts.
    Type("abcdefghijklm\x1bz");

    // Read back from the file by a new screen. The 850 has gone in above 800 and pushed the old
    // last row of 100 out, which leaves 200 as the lowest.
    EXPECT_EQ(Open<CKCredits>().LowestScore(), 200);
    EXPECT_EQ(TextOf("save3"), "03. Jo Doeabcdefghij");
    EXPECT_EQ(TextOf("rec3"), "00850");
    EXPECT_EQ(TextOf("rec4"), "00800");
}

} // namespace
