/*
 * Drives the whole program from screen to screen by clicks and keys, and checks which screen is
 * up, what music plays, and what settings and time scale are left behind. The Screens fixture is
 * itself a Playthrough, so tests call Start, EnterMission, Frame and Restart directly; Say puts
 * game events on the message bus in place of a real battle. Restart begins the program anew, which
 * shows what was saved. NoDeadEnd repeats a wait with a press after a different number of frames
 * each time, and ScreenGallery photographs screens at several sizes.
 */
#include "Korvel/audio/KMusic.h"
#include "Korvel/core/KGlobals.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/interface/KTextBox.h"
#include "Korvel/messages/KHudMessages.h"
#include "Korvel/messages/KScreenMessages.h"
#include "Korvel/messages/KWorldMessages.h"
#include "screens/KGameHud.h"
#include "screens/KGameInterface.h"
#include "tests/rig/Playthrough.h"
#include "tests/support/Hands.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using Result = BigMessage::Kind;

// Run is named again because testing::Test has a private Run of its own, and the two bases would
// make a plain call ambiguous.
class Screens : public testing::Test, public Playthrough {
protected:
    using Playthrough::Run;

    bool IsFading() const { return Game().Screens().IsFading(); }
    const CKInterface& Current() const { return Game().Screens().CurrentScreen(); }

    void Open(std::string_view control, std::string_view screen)
    {
        Click(control);
        WaitForScreen(screen);
    }

    void Tap(SDL_Scancode key)
    {
        hands::TapKey(key);
        Frame();
        Frame();
    }

    // As the world says it: too late for the HUD in this frame, and there for it in the next alone.
    template <typename Record>
    void Say(const Record& record)
    {
        record.Post();
        commandManager.Tick();
    }
};

TEST_F(Screens, LeadFromTheLogoThroughAGameToTheExitAndRememberIt)
{
    settings.allLevels = false;
    // Each starts at three sixths, and a click on a slider's button moves it by one sixth: sound
    // is clicked up twice and ends at 5/6, music once down to 2/6, mouse speed once up to 4/6.
    settings.soundVolume = settings.musicVolume = settings.mouseSpeed = 0.5f;
    const bool inverted = settings.invert;
    const bool simple = settings.simpleControls;
    Start();
    EXPECT_EQ(Screen(), "logo");
    EXPECT_EQ(settings.soundVolume, 0.0f);
    WaitForScreen("main_menu");
    EXPECT_EQ(settings.soundVolume, 0.5f);
    EXPECT_TRUE(menuMusic.IsPlaying());

    for (const std::string_view screen : {"load_game", "credits", "authors"}) {
        Open(screen, screen);
        Open("menu", "main_menu");
    }
    Open("new_game", "select_level");
    Open("menu", "main_menu");
    Open("options", "options");
    for (const auto control : {"max_sound", "min_music", "max_blur", "invert_y", "control"})
        Click(control);
    Open("menu", "main_menu");

    Open("new_game", "select_level");
    Open("professional", "loading");
    EXPECT_EQ(settings.difficulty, 2);
    EXPECT_EQ(settings.soundVolume, 0.0f);
    LeaveBriefing();
    WaitForScreen("hud");
    EXPECT_NEAR(settings.soundVolume, 4.0f / 6, 0.01);
    EXPECT_TRUE(gameMusic.IsPlaying() && !menuMusic.IsPlaying());

    // The pause and its options come and go without a fade.
    Tap(SDL_SCANCODE_ESCAPE);
    // The checks run before each click: first in the pause box, then in the options, then back in
    // the box, where "no" resumes the game.
    for (const auto& [control, screen] : {std::pair{"options", "options"}, {"menu", "sure"}, {"no", "hud"}}) {
        EXPECT_TRUE(settings.gamePaused && timeScale == 0.0f);
        Click(control);
        EXPECT_EQ(Screen(), screen);
    }
    EXPECT_TRUE(settings.gamePlaying && timeScale == 1.0f);
    Tap(SDL_SCANCODE_ESCAPE);
    Click("options");
    Click("max_sound");
    Tap(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(Screen(), "hud");

    // Posted without a tick of its own, so the score is on the bus together with the victory. It
    // is also what makes "yes" lead to the credits further down.
    Score{950}.Post();
    Say(BigMessage{Result::Victory});
    WaitForScreen("loading");
    EXPECT_TRUE(menuMusic.IsPlaying() && !gameMusic.IsPlaying());
    LeaveBriefing();
    WaitForScreen("hud");
    Tap(SDL_SCANCODE_ESCAPE);
    Open("yes", "credits");
    EXPECT_FALSE(settings.gamePlaying);
    hands::Type("Mira");
    Run(0.2f);
    Tap(SDL_SCANCODE_ESCAPE);
    Open("menu", "main_menu");
    Click("exit");
    Run(1.0f);
    // Frame returns false once the program has ended; the second before it lets the fade run out.
    EXPECT_FALSE(Frame());
    EXPECT_THAT(log.Complaints(), testing::IsEmpty());

    Restart();
    WaitForScreen("main_menu");
    EXPECT_NEAR(settings.soundVolume, 5.0f / 6, 0.01);
    EXPECT_NEAR(settings.musicVolume, 2.0f / 6, 0.01);
    EXPECT_NEAR(settings.mouseSpeed, 4.0f / 6, 0.01);
    EXPECT_NE(settings.invert, inverted);
    EXPECT_NE(settings.simpleControls, simple);
    EXPECT_EQ(settings.levelsUnlocked, 3);
    Open("credits", "credits");
    EXPECT_THAT(Current().FindWindow<CKTextBox>("save2")->Lines(), testing::ElementsAre("02. Mira"));
    Open("menu", "main_menu");
    Tap(SDL_SCANCODE_ESCAPE); // the main menu's other way out
    EXPECT_TRUE(IsFading());
    Run(1.0f);
    EXPECT_FALSE(Frame());
}

TEST_F(Screens, EscLetGoOnTheMainMenuLeavesThroughTheFadeAndKeepsTheSettings)
{
    settings.musicVolume = 0.5f;
    Start();
    WaitForScreen("main_menu");
    Open("options", "options");
    Click("min_music");
    Open("menu", "main_menu");

    hands::PressKey(SDL_SCANCODE_ESCAPE);
    Run(1.0f);
    EXPECT_EQ(Screen(), "main_menu");
    EXPECT_FALSE(IsFading()) << "Esc acts when it is let go";
    hands::ReleaseKey(SDL_SCANCODE_ESCAPE);
    Frame();
    EXPECT_TRUE(IsFading());
    float fade = 0.0f;
    // The cap of one second keeps the loop finite if the program never ends.
    while (Frame() && fade < 1.0f)
        fade += step;
    // 255/700 is about 0.36 seconds; two frames either way are allowed.
    EXPECT_NEAR(fade, 255.0f / 700, 2 * step) << "the screen goes black before the program ends";
    EXPECT_FALSE(Frame());

    Restart();
    EXPECT_NEAR(settings.musicVolume, 2.0f / 6, 0.01);
}

TEST_F(Screens, AKeySkipsTheLogoOnlyInItsFirstClearSecond)
{
    Start();
    // Each pair is the time of the key and the time at which the logo begins to leave. At 0.1 and
    // 2.0 the key changes nothing and the logo goes at 3.4; at 0.8 it goes at once.
    for (const auto& [keyAt, leavesAt] : {std::pair{0.1f, 3.4f}, {0.8f, 0.8f}, {2.0f, 3.4f}}) {
        Run(keyAt);
        Tap(SDL_SCANCODE_ESCAPE);
        const float fade = 0.4f;
        // Stops about 0.15 seconds short of the end of the fade, and the next run goes as far
        // beyond it. For the key at 0.8 that is 0.8 + 0.4 - 0.8 - 0.15 = 0.25 seconds, then 0.3
        // more.
        Run(leavesAt + fade - keyAt - 0.15f);
        EXPECT_EQ(Screen(), "logo") << keyAt;
        Run(0.3f);
        EXPECT_EQ(Screen(), "main_menu") << keyAt;
        Run(1.0f);
        EXPECT_TRUE(Frame()) << keyAt << ": the Esc that skipped the logo ends nothing";
        Restart();
    }
}

// Roads to the main menu on which Esc goes down for something else and comes up only once the menu is there.
// That release is not the menu's, and the program goes on; Esc pressed and let go on the menu still ends it.
TEST_F(Screens, AnEscPressedBeforeTheMainMenuCameIsNotItsToLetGo)
{
    const auto pressEsc = [] { hands::PressKey(SDL_SCANCODE_ESCAPE); };
    // Each road starts from the logo, where Start and Restart put the program, and leaves Esc held
    // down. The release comes only after the main menu is reached.
    const std::pair<const char*, std::function<void()>> roads[]{
        {"skipping the logo",
         [&] {
             Run(0.8f);
             pressEsc();
         }},
        {"ending a name",
         [&] {
             EnterMission(1);
             WaitForScreen("hud");
             // Without a score "yes" would lead straight to the main menu, and there would be no
             // name to end.
             Say(Score{950});
             Tap(SDL_SCANCODE_ESCAPE);
             Open("yes", "credits");
             hands::Type("Mira");
             Run(0.2f);
             pressEsc();
             Run(0.2f);
             Click("menu");
         }},
        {"losing a game",
         [&] {
             EnterMission(1);
             WaitForScreen("hud");
             pressEsc();
             Say(HullDamage{500});
         }},
        {"skipping the final picture",
         [&] {
             EnterMission(1);
             ChangeInterface{"final", {0, 0}}.Post();
             WaitForScreen("final");
             pressEsc();
         }},
    };
    Start();
    for (const auto& [name, road] : roads) {
        SCOPED_TRACE(name);
        road();
        WaitForScreen("main_menu");
        hands::ReleaseKey(SDL_SCANCODE_ESCAPE);
        Run(1.0f);
        ASSERT_TRUE(Frame()) << "the program has ended";
        EXPECT_EQ(Screen(), "main_menu");
        EXPECT_FALSE(IsFading());

        Tap(SDL_SCANCODE_ESCAPE);
        Run(1.0f);
        EXPECT_FALSE(Frame());
        Restart();
    }
}

TEST_F(Screens, AMissionWonAsTheGameIsPausedCountsAndIsSavedWithoutARecord)
{
    Start();
    EnterMission(3);
    WaitForScreen("hud");
    Tap(SDL_SCANCODE_ESCAPE);
    Say(BigMessage{Result::Victory});
    // Longer than the three seconds after which a victory leads on, so the pause box must be
    // holding it back.
    Run(5.0f);
    EXPECT_EQ(Screen(), "sure");
    Open("no", "loading");

    Restart();
    EXPECT_EQ(settings.levelsUnlocked, 5);
}

TEST_F(Screens, LeavingWinsOverABriefingThatFallsDueDuringItsFade)
{
    // An eighth of a second is exact in binary, so the frame counts below do not drift by
    // rounding.
    step = 0.125f;
    settings.soundVolume = 0.75f;
    Start();
    for (int framesLeft = 1; framesLeft <= 7; ++framesLeft) {
        EnterMission(1);
        WaitForScreen("hud");
        Say(BigMessage{Result::Victory});
        // For framesLeft 1 this runs 2.75 seconds and for 7 it runs 2; Tap adds two frames, so the
        // click on "yes" comes 0 to 6 frames short of three seconds after the victory.
        Run(3.0f - static_cast<float>(framesLeft + 1) * step);
        Tap(SDL_SCANCODE_ESCAPE);
        Open("yes", "main_menu");
        Run(2.0f);
        ASSERT_EQ(Screen(), "main_menu") << framesLeft;
        EXPECT_EQ(settings.soundVolume, 0.75f);
    }
}

// In the order in which a player comes by them: the choice of difficulty, the key on the briefing, the game
// under way, the answer in the pause box.
enum class From { Difficulty, Key, Play, Yes };

// A stretch of the game in which the player has only to wait.
struct Passage {
    const char* name;
    From start;
    float step; // long, so that few frames go through every phase
    // How many waiting times are tried: 0 up to frames - 1 frames, each once with Esc and once
    // with a click.
    int frames;
    std::optional<Result> result{};
};

class NoDeadEnd : public Screens, public testing::WithParamInterface<Passage> {};

TEST_P(NoDeadEnd, AfterEscOrAClickInAnyFrame)
{
    const Passage& passage = GetParam();
    step = passage.step;
    settings.soundVolume = 0.75f;
    Start();
    // Even passes press Esc, odd ones click, and two neighbours share a wait of frame / 2: pass 5
    // clicks after two frames. Every pass must get back to the main menu, where the next begins.
    for (int frame = 0; frame < 2 * passage.frames; ++frame) {
        const bool byEsc = frame % 2 == 0;
        SCOPED_TRACE(fmt::format("{} in frame {}", byEsc ? "Esc" : "a click", frame / 2));
        WaitForScreen("main_menu");
        Open("new_game", "select_level");
        Click("novice");
        // The stages build on each other by the order of From: Play also goes through Key, and Yes
        // goes through both before it opens the pause box.
        if (passage.start >= From::Key) {
            WaitForScreen("loading");
            Run(3 * step);
            Tap(SDL_SCANCODE_RETURN);
        }
        if (passage.start >= From::Play)
            WaitForScreen("hud");
        if (passage.start == From::Yes) {
            Tap(SDL_SCANCODE_ESCAPE);
            Click("yes");
        }
        if (passage.result)
            Say(BigMessage{*passage.result});

        for (int i = 0; i < frame / 2; ++i)
            Frame();
        const bool onTheMainMenu = Screen() == "main_menu"; // which is what the next frame shows the press to
        byEsc ? hands::TapKey(SDL_SCANCODE_ESCAPE) : hands::Click();
        Run(4 * step);

        // Esc during play opens the pause box, which holds the outcome back, so it is closed
        // first. A victory shows as mission index 1, a defeat as the main menu.
        if (passage.result) {
            if (Screen() == "sure")
                Click("no");
            const bool won = passage.result == Result::Victory;
            ASSERT_TRUE(
                RunUntil([&] { return won ? settings.missionIndex == 1 : Screen() == "main_menu"; }, 5));
        }
        // Esc that goes down and up on the main menu as it comes into view leaves the program: no dead end.
        if (!FindTheMainMenu()) {
            ASSERT_TRUE(byEsc && onTheMainMenu && HasEnded()) << "stuck on " << Screen();
            Restart();
            WaitForScreen("main_menu");
        }
        // A fade or pause cut short by the press must not leave the sound muted or the time
        // stopped.
        ASSERT_EQ(settings.soundVolume, 0.75f);
        ASSERT_EQ(timeScale, 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Passages, NoDeadEnd,
                         testing::Values(Passage{"IntoTheBriefing", From::Difficulty, 0.37f, 6},
                                         Passage{"IntoTheGame", From::Key, 0.37f, 4},
                                         Passage{"Victory", From::Play, 0.76f, 9, Result::Victory},
                                         Passage{"Defeat", From::Play, 0.76f, 5, Result::Defeat},
                                         Passage{"Leaving", From::Yes, 0.19f, 3}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Screens, TheFinalPictureStandsTenSecondsAfterItsTextAndLeadsToTheMenu)
{
    step = 0.1f;
    Start();
    EnterMission(1);
    WaitForScreen("hud");
    ChangeInterface{"final", {0, 0}}.Post();
    WaitForScreen("final");
    EXPECT_EQ(menuMusic.FileName(), "mainmenu.mp3");
    const CKTextBox& text = *Current().FindWindow<CKTextBox>("text");
    // The ten seconds are counted from the end of the typing, so the text must first be seen
    // typing.
    ASSERT_TRUE(text.IsTyping());
    ASSERT_TRUE(RunUntil([&] { return !text.IsTyping(); }, 120.0f));
    Run(4.0f);
    Tap(SDL_SCANCODE_ESCAPE); // too late to skip, and no pause either
    // 4 seconds, two frames of 0.1 for the tap and 5.5 more make 9.7, just short of ten; the 0.6
    // below brings it to 10.3.
    Run(5.5f);
    EXPECT_EQ(Screen(), "final");
    Run(0.6f);
    EXPECT_EQ(Screen(), "main_menu");
    Open("authors", "authors");
}

TEST_F(Screens, AGameCanBePlayedWithMostLayoutsAndEveryFontBroken)
{
    // The size has to match the 800x600 folder whose layouts are broken below, and all the damage
    // is done before Start.
    settings.screenWidth = 800;
    settings.screenHeight = 600;
    settings.lens = true;
    for (const auto layout : {"fade", "splash", "loading", "game"})
        sandbox.Remove(fmt::format("Korvel/Interface/800x600/{}.int", layout));
    // These are cut short in mid-section and hold a coordinate too large for a float, unlike the
    // four above, which are simply gone.
    for (const auto layout : {"credits", "options", "authors"})
        sandbox.Write(fmt::format("Korvel/Interface/800x600/{}.int", layout),
                      "[textbox]\nname=save1\nx=1e99\n[");
    sandbox.Write("Korvel/Interface/lensflare.int", "\xff,,,\n");
    // Lists the fonts in the content folder but writes the junk into the sandbox, under the same
    // names.
    for (const auto& font :
         std::filesystem::directory_iterator(Sandbox::ContentFolder() / "Korvel/Interface/Fonts"))
        sandbox.Write("Korvel/Interface/Fonts" / font.path().filename(), "junk");

    step = 0.1f;
    drawing = true;
    Start();
    WaitForScreen("main_menu");
    Open("new_game", "select_level");
    Open("novice", "loading");
    Run(0.5f);
    Tap(SDL_SCANCODE_SPACE);
    WaitForScreen("hud");
    Say(HullDamage{500});
    WaitForScreen("main_menu");
}

// Each size gets a fixture of its own, so last is empty at the first picture and never compares
// two sizes.
class ScreenGallery : public Screens, public testing::WithParamInterface<glm::ivec2> {
protected:
    // No picture is blank, or the same as the one before.
    void Take(std::string_view name)
    {
        const Screenshot picture = Picture();
        picture.SaveToGallery(fmt::format("screen-{}x{}-{}", picture.Width(), picture.Height(), name));
        const int pixels = picture.Width() * picture.Height();
        // A hundredth of the pixels is the bar for both checks: 3072 of them at 640x480.
        EXPECT_GT(picture.CountLit(60), pixels / 100) << name;
        EXPECT_TRUE(!last || picture.CountDifferent(*last, 30) > pixels / 100) << name;
        last = picture;
    }

    // Everything at once that a battle could have to say.
    static void CrowdTheHud()
    {
        const Vec2 size(settings.screenWidth, settings.screenHeight);
        const auto at = [&](float x, float y) { return size * Vec2(x, y); };
        TargetBox{TargetBox::Kind::InView, at(0.36f, 0.58f), at(0.40f, 0.62f), "Raider", 60, 100, true}
            .Post();
        TargetBox{TargetBox::Kind::InView, {}, at(0.60f, 0.70f), "Repair 12"}.Post();
        RocketMarker{RocketMarker::Kind::InView, at(0.33f, 0.56f), {}}.Post();
        for (int i = 0; i < 12; ++i) {
            const float angle = kPi * static_cast<float>(i) / 6.0f;
            // 2000 pixels from the middle is outside the frame even at 1920x1080, whose corners
            // lie about 1100 away, so the twelve marks, 30 degrees apart, all point off the
            // picture.
            const Vec2 point = at(0.5f, 0.5f) + 2000.0f * Vec2(std::sin(angle), std::cos(angle));
            EdgeIndicator{static_cast<EdgeIndicator::Kind>(i % 4), point, true, i >= 8}.Post();
        }
        Gauge{Gauge::Kind::Field2, 0.7f}.Post();
        Gauge{Gauge::Kind::TimeDown, 0.4f}.Post();
        BonusEffect{BonusEffect::Kind::ForceUp}.Post();
        WeaponUpgrade{WeaponUpgrade::Kind::Rocket1, 3}.Post();
        for (int i = 0; i < 3; ++i)
            UpgradeLight{static_cast<UpgradeLight::Kind>(i), true}.Post();
    }

    std::optional<Screenshot> last;
};

TEST_P(ScreenGallery, EveryScreen)
{
    settings.screenWidth = GetParam().x;
    settings.screenHeight = GetParam().y;
    settings.allLevels = false;
    Start();
    WaitForScreen("logo");
    Take("logo");
    WaitForScreen("main_menu");
    PointAt("new_game");
    Take("main");
    for (const auto& [screen, name] :
         {std::pair{"load_game", "missions"}, {"options", "options"}, {"authors", "authors"}}) {
        Open(screen, screen);
        Run(5.0f);
        Take(name);
        Open("menu", "main_menu");
    }
    Open("new_game", "select_level");
    Take("difficulty");
    Open("novice", "loading");
    Run(20.0f);
    Take("briefing");
    LeaveBriefing();
    Run(12.0f);

    // The score also brings the credits after "yes", and 60 damage leaves the game running where
    // 500 ends it in other tests.
    Score{12'475}.Post();
    HullDamage{60}.Post();
    PlanetDamage{40}.Post();
    BigMessage{Result::PlanetInDanger}.Post();
    Say(SmallMessage{SmallMessage::Kind::Targeted});
    Run(1.0f);
    // Posted after the wait and right before the picture, since these records are not renewed in
    // later frames.
    CrowdTheHud();
    Take("hud");

    Tap(SDL_SCANCODE_ESCAPE);
    PointAt("no");
    Take("pause");
    Open("yes", "credits");
    hands::Type("Mira");
    Run(0.2f);
    Take("records");
    ChangeInterface{"final", {0, 0}}.Post();
    WaitForScreen("final");
    RunUntil([&] { return !Current().FindWindow<CKTextBox>("text")->IsTyping(); }, 120.0f);
    Take("final");
    EXPECT_THAT(log.Complaints(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenGallery,
                         testing::Values(glm::ivec2(640, 480), glm::ivec2(800, 600), glm::ivec2(1024, 768),
                                         glm::ivec2(1920, 1080)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

} // namespace
