/*
 * Tests the HUD from outside: records go in over the bus, and the results are read from its
 * windows, the sounds, the lights and what it posts in turn. `Frame` is the heart of it, posting
 * the records, updating the HUD once and drawing it; `Run` repeats that for a length of time.
 * `Begin` starts the HUD anew, so that one test can go through many cases, and comes after the
 * changes to `settings` that the case needs. The bus, `settings`, the clock and the renderer are
 * globals, which the fixture puts in a known state before each test.
 */
#include "Korvel/audio/KAudio.h"
#include "Korvel/core/KGlobals.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/interface/KTextBox.h"
#include "Korvel/messages/KCombatMessages.h"
#include "Korvel/messages/KHudMessages.h"
#include "Korvel/messages/KInputMessages.h"
#include "Korvel/messages/KWorldMessages.h"
#include "Korvel/render/KGraphics.h"
#include "Korvel/scene/KGameObject.h"
#include "screens/KElement.h"
#include "screens/KGameHud.h"
#include "tests/support/BusText.h"
#include "tests/support/Ears.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Big = BigMessage::Kind;
using Upgrade = WeaponUpgrade::Kind;
using Arrow = EdgeIndicator::Kind;

// A power of two, so that sums of frame times are exact and the frames of a test can be counted: a
// second is 32 of them.
constexpr float kStep = 1.0f / 32.0f;

// The HUD with its real layout, told things over the bus.
class Hud : public testing::Test {
protected:
    Hud()
    {
        sandbox.AddGameContent();
        settings = {};
        commandManager.Clear();
        timeScale = 1.0f;
        frameTime = kStep;
        renderer.viewDirection = {1, 0, 0};
        renderer.up = {0, 0, 1};
        Begin();
    }

    void Begin(int width = 1024, int height = 768)
    {
        settings.screenWidth = width;
        settings.screenHeight = height;
        settings.SettleScreenSize(4096);
        hud.Init();
        hud.Show(true);
    }

    // What a test has posted counts as said in the frame before. What the HUD posts is left on the bus.
    template <typename... Records>
    void Frame(const Records&... records)
    {
        // The records lie between two ticks, so they are a tick old when the HUD reads them. No
        // tick follows the update, so a test can still find the HUD's own posts after `Frame`
        // returns.
        commandManager.Tick();
        (records.Post(), ...);
        commandManager.Tick();
        hud.Update(frameTime * timeScale);
        renderer.RenderFrame();
    }

    template <typename... Records>
    void Run(float seconds, const Records&... records)
    {
        // Rounded up, so 0.9 seconds are 29 frames, not 28.8. The records are posted again in each
        // of them.
        const int frames = static_cast<int>(std::ceil(seconds / kStep));
        for (int frame = 0; frame < frames; ++frame)
            Frame(records...);
    }

    // Frames until the HUD asks to leave the mission, one way or the other.
    float SecondsToTheEnd()
    {
        // The bus is looked at before each frame, so a request that is already there gives 0. A
        // result of exactly 10 means that none came in 320 frames.
        float passed = 0.0f;
        for (; passed < 10.0f && BusText("change_game_mode").empty() && BusText("change_interface").empty();
             passed += kStep)
            Frame();
        return passed;
    }

    bool Shows(std::string_view name) const { return CKElement(hud, name).IsVisible(); }

    int CountShown(std::string_view prefix, int count) const
    {
        // The elements of a row share a prefix and differ in the number after it. A bar has two
        // such rows, as `g` for its lit lights and `_g` for its dark ones.
        return static_cast<int>(std::ranges::count_if(ElementRow(hud, prefix, count), &CKElement::IsVisible));
    }

    // In the pixels on which it is drawn.
    Vec2 CentreOf(std::string_view name) const
    {
        // Corners 0 and 2 lie opposite each other, so their midpoint is the centre of a turned
        // window too.
        const auto corners = hud.FindWindow(name)->GetWorkVertices();
        return Vec2(corners[0].x + corners[2].x, corners[0].y + corners[2].y) / 2.0f + 0.5f;
    }

    std::string TextOf(std::string_view name) const
    {
        const CKTextBox* box = hud.FindWindow<CKTextBox>(name);
        // The box must be in the layout. A hidden box reads the same as an empty one, and only the
        // first line counts.
        return box->IsVisible() && !box->Lines().empty() ? box->Lines().front() : "";
    }

    static bool Plays(std::string_view sound) { return audio.GetSound(sound, SoundMode::Plain)->IsPlaying(); }

    Sandbox sandbox;
    Ears ears;
    CKGameHud hud;
};

MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return Length(arg - Vec2(x, y)) < 1.5f; // a turned window is up to a pixel off
}

TEST_F(Hud, DamageDependsOnDifficultyAndMission)
{
    struct Case {
        int difficulty, mission;
        bool godMode;
        float hullHit, hull, planet; // the planet takes a hit of 15
    };
    // A hull hit of 50 costs 32.5 in the first case and 33 in the second, factors of 0.65 and
    // 0.66. The same planet hit of 15 costs 4.9, 9.9 and 6.0667 in the first three, and god mode
    // takes both away.
    for (const Case& c : {Case{0, 0, false, 50, 67.5f, 95.1f}, Case{3, 7, false, 50, 67, 90.1f},
                          Case{1, 8, false, 0.5f, 100, 93.9333f}, Case{3, 0, true, 50, 100, 100}}) {
        settings.difficulty = c.difficulty;
        settings.missionIndex = c.mission;
        settings.godMode = c.godMode;
        Begin();
        Frame(HullDamage{c.hullHit, true}, PlanetDamage{15});
        EXPECT_NEAR(hud.Hull(), c.hull, 1e-3) << c.difficulty;
        EXPECT_NEAR(hud.PlanetHealth(), c.planet, 1e-3) << c.difficulty;
    }
}

TEST_F(Hud, AFailingHullRaisesTheAlarmUntilItIsMended)
{
    settings.difficulty = 3;
    // At this difficulty a hit counts for 0.66 of its size, which leaves the hull at 34. That is
    // 2.72 of eight lights, rounded up to 3.
    Frame(HullDamage{100});
    EXPECT_EQ(CountShown("l", 8), 3);
    EXPECT_FALSE(Plays("siren.wav"));

    // Another 13.2 goes, down to 20.8, which is low enough for the siren and lights two lamps of
    // the bar.
    Frame(HullDamage{20});
    EXPECT_TRUE(Plays("siren.wav"));
    EXPECT_FALSE(Plays("warning.wav"));
    // The lights pulse from the next frame on, which begins with the alarm.
    EXPECT_FALSE(renderer.IsLightEnabled(6) || renderer.IsLightEnabled(7));
    Frame();
    EXPECT_TRUE(renderer.IsLightEnabled(6) && renderer.IsLightEnabled(7));
    // The bar blinks during the alarm: here all eight lights are dark, and half a second later the
    // two are lit again.
    Run(0.25f);
    EXPECT_EQ(CountShown("_l", 8), 8);
    Run(0.5f);
    EXPECT_EQ(CountShown("l", 8), 2);

    // Hiding the HUD silences the siren but does not end the alarm, so showing it again brings the
    // sound back.
    hud.Show(false);
    EXPECT_FALSE(Plays("siren.wav"));
    hud.Show(true);
    EXPECT_TRUE(Plays("siren.wav"));

    Frame();
    // A negative hit mends by the same factor, so the hull gains 13.2 and is back at 34, above the
    // alarm. The larger repair below stops at 100.
    Frame(HullDamage{-20});
    EXPECT_NEAR(hud.Hull(), 34.0f, 1e-3);
    EXPECT_FALSE(Plays("siren.wav"));
    EXPECT_FALSE(renderer.IsLightEnabled(6) || renderer.IsLightEnabled(7));
    Frame(HullDamage{-500});
    EXPECT_EQ(hud.Hull(), 100.0f);
}

TEST_F(Hud, OnlyALostHullThrowsSparks)
{
    for (const bool hullLost : {false, true}) {
        Begin();
        hullLost ? Frame(HullDamage{500}) : Frame(PlanetDamage{500});
        int sparks = 0;
        // These 64 frames are two seconds, which fit into the three that a lost mission runs on. A
        // frame counts only if it has both an explosion and a shot.
        for (int i = 0; i < 64; ++i) {
            Frame();
            sparks += SmallExplosion::Posted().Any() && EnemyShot::InFlight().Any();
        }
        EXPECT_TRUE(Shows("lose"));
        EXPECT_EQ(sparks > 0, hullLost);
        EXPECT_LE(sparks, 8);
    }
}

TEST_F(Hud, TheShieldBarKeepsItsLastReportAndAMissionMayHideBars)
{
    // The share of eight lights is rounded up, so the faintest charge still lights one, and values
    // out of range end at 0 or 8. The second, empty frame shows that the bar does not need a
    // report each time.
    for (const auto& [fraction, lit] : {std::pair{0.5f, 4}, {0.01f, 1}, {-1.0f, 0}, {1e30f, 8}}) {
        Frame(Gauge{Gauge::Kind::PermanentField, fraction});
        Frame();
        EXPECT_EQ(CountShown("g", 8), lit);
        EXPECT_EQ(CountShown("_g", 8), 8 - lit);
    }
    // The row `l2` goes with both its lit and its dark lights. The shield bar still has the eight
    // of the last report.
    hud.ShowBars(false, true);
    Frame();
    EXPECT_EQ(CountShown("l2", 8) + CountShown("_l2", 8), 0);
    EXPECT_EQ(CountShown("g", 8), 8);
}

TEST_F(Hud, TheScoreGoesOnFromTheCampaignAndFlashes)
{
    settings.campaignScore = 1200;
    Begin();
    Frame();
    EXPECT_EQ(TextOf("score"), "001200");
    EXPECT_FALSE(Shows("score2"));

    Frame(Score{25});
    // The new total stands in `score2` while it flashes. It is there 21 frames after the points
    // came, and by 28 frames, 0.875 seconds, the plain `score` has taken over.
    Run(0.6f);
    EXPECT_EQ(TextOf("score2"), "001225");
    Run(0.2f);
    EXPECT_EQ(TextOf("score"), "001225");
    EXPECT_FALSE(Shows("score2"));
}

TEST_F(Hud, BannersRunOnRealTime)
{
    // The HUD is updated with half of each frame's time, while `Run` counts whole frames. The
    // banners must keep to the latter: the small one is gone after 2.8 seconds and the big one
    // after 3.
    timeScale = 0.5f;
    Frame(BigMessage{Big::FleetArrives}, SmallMessage{SmallMessage::Kind::Slow});
    EXPECT_TRUE(Shows("left_big") && Shows("right_small"));
    EXPECT_FALSE(Shows("ready") || Shows("slow"));
    Run(1.8f);
    EXPECT_THAT(CentreOf("ready"), IsAt(512, 284));
    EXPECT_THAT(CentreOf("slow"), IsAt(512, 334));
    Run(1.0f);
    EXPECT_TRUE(Shows("ready"));
    EXPECT_FALSE(Shows("slow"));
    Run(0.2f, SmallMessage{SmallMessage::Kind{7}});
    EXPECT_FALSE(Shows("ready") || Shows("left_big"));
    // An announcement that is no result does not end the mission.
    EXPECT_EQ(SecondsToTheEnd(), 10.0f);
}

// On a big screen the words stand 100 or 50 layout pixels above the middle. The streaks of a message run that
// many screen pixels above it, those of the key that wins as high as the words.
TEST_F(Hud, BannerStreaksKeepToScreenPixelsOnABigScreen)
{
    const auto expectHeights = [&](const auto& say, std::string_view streak, std::string_view words,
                                   float streakY, float wordsY) {
        SCOPED_TRACE(words);
        Begin(1920, 1080);
        say();
        EXPECT_NEAR(CentreOf(streak).y, streakY, 1.5f);
        EXPECT_FALSE(Shows(words));
        Run(1.0f);
        EXPECT_THAT(CentreOf(words), IsAt(960, wordsY));
    };
    // The layout is 768 high, so on 1080 lines it grows by 1.40625: 100 layout pixels become
    // 140.625, and the words stand at 399.375. The streaks at 440 are a plain 100 above 540.
    constexpr float kWordsAbove = 540 - 100 * 1.40625f;
    expectHeights([&] { Frame(BigMessage{Big::FleetArrives}); }, "left_big", "ready", 440, kWordsAbove);
    expectHeights([&] { Frame(SmallMessage{SmallMessage::Kind::Fast}); }, "right_small", "fast", 490,
                  540 - 50 * 1.40625f);
    // A key is read in the frame in which it is posted.
    expectHeights(
        [&] {
            commandManager.Tick();
            ActionKey{"go", true}.Post();
            hud.Update(frameTime);
        },
        "right_big", "complete", kWordsAbove, kWordsAbove);
}

TEST_F(Hud, AResultEndsTheMissionWhateverIsSaidAfterIt)
{
    struct Case {
        int mission, unlocked;
        Big first, second; // a second apart
        float seconds;     // from the second
        int nextMission, nextUnlocked;
        bool briefing;
    };
    // A result takes three seconds, so two are left when the second message comes. A defeat
    // overrules a victory and starts the three seconds again, but a victory does not undo a
    // defeat, and a repeated victory does not prolong the wait. The unlocked count rises to the
    // next mission's index plus two, even after a loss, and does not fall: winning mission 4 gives
    // 5 and 7, but 9 stays 9. The last case wins the final mission, which has no briefing after
    // it.
    for (const Case& c : {
             Case{4, 5, Big::Victory, Big::FlagshipDestroyed, 2, 5, 7, true},
             Case{4, 9, Big::Victory, Big::Victory, 2, 5, 9, true},
             Case{4, 5, Big::PlanetInDanger, Big::Victory, 3, 5, 7, true},
             Case{4, 3, Big::Victory, Big::Defeat, 3, 4, 6, false},
             Case{4, 3, Big::Defeat, Big::Victory, 2, 4, 6, false},
             Case{4, 3, Big::Defeat, Big::PlanetInDanger, 2, 4, 6, false},
             Case{15, 17, Big::Victory, Big::FleetArrives, 2, 16, 17, false},
         }) {
        SCOPED_TRACE(testing::Message() << int(c.first) << " then " << int(c.second));
        settings.missionIndex = c.mission;
        settings.levelsUnlocked = c.unlocked;
        settings.campaignScore = 0;
        Begin();
        Frame(BigMessage{c.first}, Score{75});
        Run(1.0f);
        Frame(BigMessage{c.second});
        EXPECT_NEAR(SecondsToTheEnd(), c.seconds, 0.1f);

        // Only a win moves on to the next mission, and only then is the score of 75 kept for the
        // campaign.
        const bool won = c.nextMission > c.mission;
        EXPECT_EQ(BusText("change_interface").size(), c.briefing);
        EXPECT_EQ(BusText("change_game_mode").size(), !c.briefing);
        EXPECT_EQ(kMissionOver.Posted(), won);
        EXPECT_EQ(settings.campaignScore, won ? 75 : 0);

        // The HUD runs on while the screen fades.
        Frame(ActionKey{"go", true}, BigMessage{Big::Victory}, HullDamage{500});
        EXPECT_EQ(SecondsToTheEnd(), 10.0f);
        EXPECT_EQ(settings.missionIndex, c.nextMission);
        EXPECT_EQ(settings.levelsUnlocked, c.nextUnlocked);
    }
}

TEST_F(Hud, TargetBoxesShowPipsAndLastOneFrame)
{
    const auto box = [](int hull, int shield, bool full = true) {
        return TargetBox{TargetBox::Kind::InView, {100, 110}, {300, 310}, "Wasp", hull, shield, full};
    };
    // A pip stands for 20 points, rounded up and held between 0 and 5: a hull of 30 gives two, a
    // shield of 250 five. An empty shield has no row at all, while an empty hull shows five
    // blanks. The last box is not a full one and has only its name.
    Frame(box(100, 60), box(30, 0), box(-40, 250), box(50, 50, false));
    EXPECT_THAT((std::vector{TextOf("life1"), TextOf("life2"), TextOf("life3"), TextOf("life4")}),
                ElementsAre("^^^^^", "^^~~~", "~~~~~", ""));
    EXPECT_THAT((std::vector{TextOf("dist1"), TextOf("dist2"), TextOf("dist3"), TextOf("dist4")}),
                ElementsAre("^^^~~", "", "^^^^^", ""));
    EXPECT_EQ(TextOf("name4"), "Wasp");
    EXPECT_EQ(CountShown("t", 15), 3);

    // One box now has one each of the three elements, so nothing is left over from the four
    // before.
    Frame(box(100, 100));
    EXPECT_EQ(CountShown("s", 15) + CountShown("name", 15) + CountShown("life", 15), 3);
}

TEST_F(Hud, MarksLandOnTheirPixelsOnAnyScreen)
{
    for (const glm::ivec2 size : {glm::ivec2(1024, 768), {1920, 1080}}) {
        Begin(size.x, size.y);
        // The arrows are laid round the aim point of the frame before, so that point has to be
        // posted once in advance.
        Frame(AimPoint{{500, 400}});
        Frame(AimPoint{{500, 400}}, kAimRangeChanged,
              TargetBox{TargetBox::Kind::InView, {100, 110}, {300, 310}, "Wasp", 1, 1, true},
              TargetBox{TargetBox::Kind::UnderAim, {}, {520, 390}, ""},
              RocketMarker{RocketMarker::Kind::InView, {700, 210}, {}},
              EdgeIndicator{Arrow::Fighter, {5000, size.y / 2}, true},
              EdgeIndicator{Arrow::Bonus, {5000, size.y / 2}, false});
        EXPECT_FALSE(Shows("target"));
        EXPECT_THAT(CentreOf("target2x"), IsAt(500, 400));
        EXPECT_THAT(CentreOf("targ"), IsAt(520, 390));
        EXPECT_THAT(CentreOf("targ2"), IsAt(500, 400));
        EXPECT_THAT(CentreOf("t1"), IsAt(100, 110));
        EXPECT_THAT(CentreOf("s1"), IsAt(300, 310));
        EXPECT_THAT(CentreOf("j1"), IsAt(700, 210));
        EXPECT_THAT(CentreOf("f1"), IsAt(781, 400));
        EXPECT_THAT(CentreOf("bd1"), IsAt(219, 400));
        EXPECT_NEAR(hud.FindWindow("f1")->spinAngle, kPi / 2, 1e-3);

        // The arrows follow the aim point a frame late.
        Frame(AimPoint{{600, 400}}, EdgeIndicator{Arrow::Fighter, {5000, size.y / 2}, true});
        // The ring is at the new point already, while the arrow still lies at 500 + 281.
        EXPECT_THAT(CentreOf("target2x"), IsAt(600, 400));
        EXPECT_THAT(CentreOf("f1"), IsAt(781, 400));
    }
}

TEST_F(Hud, ArrowsBlinkAndRunOut)
{
    const EdgeIndicator threat{Arrow::Flagship, {512, -900}, true, true};
    const EdgeIndicator calm{Arrow::Flagship, {512, 384}, false};
    // There are six arrows of this kind, so the seventh record, a threat, finds no place. A record
    // in the very middle of the screen has no direction of its own and goes to the top.
    Run(0.2f, threat, calm, calm, calm, calm, calm, threat);
    EXPECT_EQ(CountShown("fl", 6), 6);
    EXPECT_THAT(CentreOf("fl2"), IsAt(512, 384 - 281)); // dead astern
    // After 14 frames in all the threat has switched to its other picture, `fld1`, while the calm
    // arrow keeps `fl2`.
    Run(0.2f, threat, calm);
    EXPECT_TRUE(Shows("fld1") && Shows("fl2"));
    EXPECT_EQ(CountShown("fl", 6) + CountShown("fld", 6), 2);
}

TEST_F(Hud, ACandidateIsLockedAfterASecondAndHeldUntilItIsGone)
{
    auto ship = std::make_unique<CKGameObject>("ship");
    CKGameObject other("other");
    ship->SetPosition({50, 0, 0});
    const LockCandidate candidate{ship->Id()};
    const std::string locked = "target " + std::to_string(static_cast<int>(ship->Id()));

    // A change of candidate begins anew, and losing them all lets go.
    Run(0.9f, LockCandidate{other.Id()});
    Run(0.3f, candidate);
    EXPECT_TRUE(Shows("targ2_1") && Plays("done2.wav"));
    EXPECT_THAT(BusText("rockets"), IsEmpty());
    Frame();
    EXPECT_THAT(BusText("rockets"), ElementsAre(testing::StartsWith("clear_target")));
    EXPECT_TRUE(Shows("targ2"));

    Run(0.1f, candidate);
    // The ship being locked keeps its progress although another candidate is posted ahead of it.
    // The 4 and 26 frames so far are under a second; the 4 after them complete it.
    Run(0.8f, LockCandidate{other.Id()}, candidate);
    EXPECT_THAT(BusText("rockets"), IsEmpty());
    Run(0.1f, candidate);
    EXPECT_THAT(BusText("rockets"), ElementsAre(locked));
    EXPECT_TRUE(Plays("done.wav"));

    // The view is along +x, so the ship is now behind the pilot. Its marks go, but the lock is
    // kept, and it holds later even when only another ship is a candidate.
    ship->SetPosition({-50, 0, 0});
    Frame();
    EXPECT_EQ(CountShown("targ2_", 3), 0);
    ship->SetPosition({50, 0, 0});
    Frame(LockCandidate{other.Id()});
    EXPECT_THAT(BusText("rockets"), ElementsAre(locked));

    // The next lock on a ship that stays in the sights goes without the fanfare.
    audio.soundManager.StopAll();
    // Sending the rockets ends the lock, and a new one takes its full second again.
    Frame(kRocketsSent, candidate);
    EXPECT_THAT(BusText("rockets"), IsEmpty());
    Run(1.1f, candidate);
    EXPECT_THAT(BusText("rockets"), ElementsAre(locked));
    EXPECT_FALSE(Plays("done.wav"));
    // A lock on an object that no longer exists is let go in the next frame.
    ship.reset();
    Frame();
    EXPECT_THAT(BusText("rockets"), ElementsAre(testing::StartsWith("clear_target")));
}

TEST_F(Hud, ABonusStepsAWeaponLineAndAReportSetsIt)
{
    struct Case {
        WeaponUpgrade message;
        std::string_view symbol, pips;
        int lit, empty;
    };
    // The HUD is not started anew between the cases, so each builds on the one before. A message
    // with a number sets the level, and repeating it changes nothing; one without a number adds a
    // step, from 4 to 5, and stays there. A new kind of weapon begins at 1. The second rocket has
    // only two levels, so a report of 5 shows 2.
    for (const Case& c : {
             Case{{Upgrade::Laser1, 4}, "laser1", "l_upgr_", 4, 1},
             Case{{Upgrade::Laser1, 4}, "laser1", "l_upgr_", 4, 1},
             Case{{Upgrade::Laser1}, "laser1", "l_upgr_", 5, 0},
             Case{{Upgrade::Laser1}, "laser1", "l_upgr_", 5, 0},
             Case{{Upgrade::Laser2}, "laser2", "l_upgr_", 1, 4},
             Case{{Upgrade::Rocket1, 3}, "rocket1", "r_upgr_", 3, 2},
             Case{{Upgrade::Rocket2}, "rocket2", "r_upgr_", 1, 1},
             Case{{Upgrade::Rocket2, 5}, "rocket2", "r_upgr_", 2, 0},
         }) {
        Frame(c.message);
        EXPECT_TRUE(Shows(c.symbol));
        EXPECT_EQ(CountShown(c.pips, 5), c.lit) << c.symbol;
        EXPECT_EQ(CountShown(std::string(c.pips) + "z", 5), c.empty) << c.symbol;
    }
    EXPECT_FALSE(Shows("laser1") || Shows("rocket1"));
}

TEST_F(Hud, BonusesShowTheirIconsAndRings)
{
    Frame(BonusEffect{BonusEffect::Kind::Repair}, Gauge{Gauge::Kind::TimeUp, 1.0f});
    // The new icons replace those of the frame before. A ring has 16 parts, rounded up: half a
    // charge shows 8, and 0.01 still shows one.
    Frame(BonusEffect{BonusEffect::Kind::LifeUp}, BonusEffect{BonusEffect::Kind::Field, 1},
          Gauge{Gauge::Kind::Field1, 0.5f}, Gauge{Gauge::Kind::TimeDown, 0.01f},
          UpgradeLight{UpgradeLight::Kind::RocketRate, true});
    EXPECT_TRUE(Shows("lifeup") && Shows("field2") && Shows("timedown") && Shows("rate2"));
    EXPECT_FALSE(Shows("repair") || Shows("field") || Shows("timeup") || Shows("rate"));
    EXPECT_THAT((std::vector{CountShown("b", 16), CountShown("c", 16), CountShown("r", 16)}),
                ElementsAre(8, 1, 0));
    EXPECT_THAT(hud.FindWindow("b1")->GetPosition(), IsAt(512 + 109, 384 - 153));
    EXPECT_THAT(hud.FindWindow("b5")->GetPosition(), IsAt(512 + 139, 384 - 123));

    Run(2.9f, Gauge{Gauge::Kind::Field1, -0.001f});
    EXPECT_TRUE(Shows("lifeup"));
    // The icon is still there after 2.9 seconds and gone by 3.1.
    Run(0.2f);
    EXPECT_FALSE(Shows("lifeup") || Shows("field2") || Shows("b1"));
}

TEST_F(Hud, KeepsTheRulesWithoutItsLayout)
{
    // Two elements are left, and those of the wrong kind.
    sandbox.Write("Korvel/Interface/1024x768/game.int",
                  "[window]\nname=score\n[/window]\n[textbox]\nname=f1\n[/textbox]\n");
    Begin();
    CKGameObject ship("ship");
    // These 39 frames are more than the second that a lock needs, so the lock must come although
    // there is nothing to show it with.
    Run(1.2f, AimPoint{{1e30f, -1e30f}}, Score{1}, LockCandidate{ship.Id()}, WeaponUpgrade{Upgrade::Rocket2},
        TargetBox{TargetBox::Kind::InView, {}, {}, "Wasp", 1, 1, true},
        EdgeIndicator{Arrow::Fighter, {}, true}, Gauge{Gauge::Kind::Field2, 9.0f},
        BonusEffect{BonusEffect::Kind::ForceUp});
    EXPECT_TRUE(RocketLock::Posted().Any());
    Frame(HullDamage{500});
    EXPECT_NEAR(SecondsToTheEnd(), 3.0f, 0.1f);
}

} // namespace
