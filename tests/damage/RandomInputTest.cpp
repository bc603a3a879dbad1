/*
 * Lets a random player and a scripted one take turns at the same game, and checks that the way
 * back to the main menu is always found. Rampage joins the two: Frame runs a frame and restarts a
 * game that was left, while Watch runs before each frame, checks the state and adds a line to the
 * history. One test goes on until every wanted screen has had its share of frames; the other plays
 * one seed twice and compares the histories.
 */
#include "Korvel/core/KGlobals.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/render/KGraphics.h"
#include "Korvel/scene/KGameObject.h"
#include "Korvel/scene/KSceneGlobals.h"
#include "screens/KCampaign.h"
#include "screens/KGameHud.h"
#include "screens/KScreenNames.h"
#include "tests/damage/Formats.h"
#include "tests/damage/Monkey.h"
#include "tests/rig/Playthrough.h"
#include "tests/support/Ears.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using Tally = std::map<std::string_view, int>;

// A game that is handed back and forth between the monkey and a player who knows the way.
class Rampage {
public:
    // The monkey's dice and these get different seeds, so the length of a bout is not tied to what
    // the monkey does first.
    explicit Rampage(uint32_t seed) : play(seed), monkey(play, seed), dice(~seed)
    {
        // Flushed at once, so that the seed is in the output even if the game crashes.
        fmt::print("seed {}\n", seed);
        std::fflush(stdout);
        settings.screenWidth = 640;
        settings.screenHeight = 480;
        // Before Start, so that the game finds the small files from its first frame.
        ShrinkMusicAndPictures(play.sandbox);
        play.beforeFrame = [this] { Watch(); };
        ears.emplace();
        play.Start();
    }

    // While the ears and the joystick are still there.
    ~Rampage() { play.Stop(); }

    void LetTheMonkeyPlay()
    {
        for (int left = dice.Between(1, 400); left > 0; --left) {
            monkey.Act();
            // Counts the screen on which the frame begins, and only while the game is active:
            // appActive adds one or nothing.
            framesOn[play.Screen()] += appActive;
            Frame();
        }
    }

    // To the main menu, and at times on into a mission.
    void TakeOver(bool intoAMission)
    {
        // What the monkey has typed arrives one character a frame, and it may have asked for the exit.
        monkey.LetGo();
        // A hundred frames of 0.05 make five seconds of game time. The step has to be set here,
        // since LetGo leaves the monkey's last one, which may be zero.
        play.step = 0.05f;
        for (int frame = 0; frame < 100; ++frame)
            Frame();

        // A failed ASSERT leaves only this method, so callers have to look at HasFailure before
        // they go on.
        ASSERT_TRUE(play.FindTheMainMenu()) << "stuck on " << play.Screen();
        ASSERT_EQ(timeScale, 1.0f);
        if (intoAMission) {
            play.EnterMission(dice.Between(1, kMissionCount), Playthrough::Difficulty(dice.Below(4)));
            play.WaitForScreen(kHudScreen);
            ASSERT_TRUE(settings.gamePlaying && timeScale > 0.0f);
        }
    }

    // The keys are views, so the names that play.Screen() gives must outlive the tally.
    Tally framesOn;                   // each screen, in the monkey's hands
    std::vector<std::string> history; // a line for each frame
    Playthrough play;

private:
    void Frame()
    {
        if (play.Frame()) {
            ears->Listen(0.002f);
            return;
        }
        // The exit is expected from the main menu alone. The check does not stop the run: the game
        // is started again either way, with new ears made while it is stopped.
        EXPECT_EQ(play.Screen(), kMainMenuScreen) << "the game has ended";
        play.Stop();
        ears.emplace();
        play.Restart();
    }

    void Watch()
    {
        // The volume changes in the options alone, and only the logo and the briefing are silent.
        const std::string_view screen = play.Screen();
        if (screen != "logo" && screen != kBriefingScreen) {
            // Both the frames on the options screen and the first one after it may bring a new
            // volume, which then becomes the one to keep.
            if (lastScreen != kOptionsScreen) {
                EXPECT_NEAR(settings.soundVolume, volume, 0.006f) << lastScreen << " to " << screen;
            }
            volume = settings.soundVolume;
        }
        lastScreen = screen;

        // One position that is infinite or not a number spoils the whole sum, so a single check
        // covers all the ships and the view.
        Vec3 ships(0.0f);
        for (const CKGameObject* ship : fighterList)
            ships += ship->position;
        const Vec3 view = renderer.GetViewDirection();
        EXPECT_TRUE(std::isfinite(Length(ships + view))) << "frame " << history.size();
        history.push_back(fmt::format("{}: score {}, hull {}, view {} {} {}, ships {} {} {}", screen,
                                      play.Hud().GetScore(), play.Hud().Hull(), view.x, view.y, view.z,
                                      ships.x, ships.y, ships.z));
    }

    Monkey monkey;
    Dice dice;
    std::optional<Ears> ears;
    float volume = settings.soundVolume;
    std::string_view lastScreen;
};

using RandomInput = testing::TestWithParam<int>;

TEST_P(RandomInput, LeadsEverywhereAndIntoNoDeadEnd)
{
    const Tally wanted{
        {"logo", 20},          {kMainMenuScreen, 200}, {kDifficultyScreen, 30}, {kMissionListScreen, 30},
        {kOptionsScreen, 100}, {kAuthorsScreen, 20},   {kRecordsScreen, 50},    {kBriefingScreen, 30},
        {kHudScreen, 1500},    {kPauseScreen, 50},     {kFinalScreen, 5}};
    Rampage game(SeedOf(GetParam()));
    // Looking up a screen that was never reached adds it with zero frames, so it counts as due.
    const auto isDue = [&](const auto& screen) { return game.framesOn[screen.first] < screen.second; };

    for (int bout = 0; std::ranges::any_of(wanted, isDue); ++bout) {
        // With at most 400 frames from the monkey in each bout, 200 bouts give it 80,000 at the
        // most to reach everything.
        ASSERT_LT(bout, 200) << "frames on each screen: " << testing::PrintToString(game.framesOn);
        game.LetTheMonkeyPlay();
        game.TakeOver(bout % 2 == 0);
        ASSERT_FALSE(HasFailure()) << "bout " << bout;
    }
    EXPECT_THAT(game.play.log.Complaints(), testing::IsEmpty());
    fmt::print("frames on each screen: {}\n", testing::PrintToString(game.framesOn));
}

// The range leaves out its end, so this runs 1, 2 and 3; 0 is used by the test below.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, testing::Range(1, 4), testing::PrintToStringParamName());

TEST(RandomInputTwice, GivesTheSameGame)
{
    const auto play = [](uint32_t seed) {
        Rampage game(seed);
        while (game.framesOn[kHudScreen] < 500 && !HasFailure()) {
            game.TakeOver(true);
            game.LetTheMonkeyPlay();
        }
        return game.history;
    };
    // The first game is gone before the second starts, but both share a process, so anything the
    // first leaves behind that sways the second shows up as a difference.
    const std::vector<std::string> first = play(SeedOf(0));
    const std::vector<std::string> second = play(SeedOf(0));
    // Line by line, so that the failure names the first frame that differs; the lengths are
    // compared last.
    for (size_t frame = 0; frame < std::min(first.size(), second.size()); ++frame)
        ASSERT_EQ(first[frame], second[frame]) << "frame " << frame;
    EXPECT_EQ(first.size(), second.size());
}

} // namespace
