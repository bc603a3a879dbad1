/*
 * Drops bonuses in front of the player, shoots them and checks the messages, time scale and screen
 * effects that follow. Offer builds a new CKBonuses holding a single kind, Drop posts the chances
 * and updates once, and Shoot hits whatever lies ahead; Collect chains the three. The helpers
 * forget old messages before an update, so the checks see those of the last frame only and have to
 * come straight after it.
 */
#include "Korvel/core/KStrings.h"
#include "Korvel/messages/KHudMessages.h"
#include "Korvel/messages/KWorldMessages.h"
#include "game/KBonuses.h"
#include "tests/game/World.h"
#include "tests/support/BusText.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

constexpr Vec3 kAhead{-100, 0, 0};

class Bonuses : public World {
protected:
    void Offer(std::string_view name, float weight = 1.0f)
    {
        bonuses = std::make_unique<CKBonuses>();
        bonuses->Init();
        bonuses->probability = 1.0f;
        bonuses->AddChance(BonusCodeFromName(name), weight);
    }

    // The bus is left holding what the last frame posted.
    void Run(float seconds)
    {
        // Rounds up, so the time run is not shorter than asked for and Run(kStep) is a single
        // frame.
        const int frames = static_cast<int>(std::ceil(seconds / kStep));
        for (int frame = 0; frame < frames; ++frame) {
            Forget();
            bonuses->Update(kStep);
        }
    }

    void Drop(const Vec3& position, int count = 1)
    {
        Forget();
        // All the chances are posted before the one update, which has to deal with the whole
        // batch.
        for (int i = 0; i < count; ++i)
            BonusChance{position}.Post();
        bonuses->Update(kStep);
    }

    void Shoot()
    {
        Forget();
        ShootAt(kAhead);
        bonuses->Update(kStep);
    }

    void Collect(std::string_view name)
    {
        Offer(name);
        Drop(kAhead);
        // A bonus cannot be shot during its first second, so a shorter wait would make the shot
        // below useless.
        Run(1.1f);
        Shoot();
    }

    // Ends two frames rather than one, so that messages still held over from the previous frame go
    // as well.
    static void Forget()
    {
        EndFrame();
        EndFrame();
    }

    // Relies on a bonus posting one map mark in each frame.
    static size_t InSpace() { return BusText("space_map").size(); }

    std::unique_ptr<CKBonuses> bonuses;
};

TEST_F(Bonuses, EachKindTellsWhomItConcerns)
{
    // LifeUp and LifeDown have two rows each because they post on two channels. LifeUp heals by
    // posting a hit of -20.
    const std::array<std::array<const char*, 3>, 17> kinds{{
        {"TimeDown", "game_interface", "small_message 5"},
        {"TimeUp", "game_interface", "small_message 4"},
        {"Repair", "bonus_active", "repair "},
        {"Field1", "bonus_active", "field 0"},
        {"Field2", "bonus_active", "field 1"},
        {"Field3", "bonus_active", "field 2"},
        {"Laser1", "weapon_upgrade", "laser1 "},
        {"Laser2", "weapon_upgrade", "laser2 "},
        {"Rocket1", "weapon_upgrade", "rocket1 "},
        {"Rocket2", "weapon_upgrade", "rocket2 "},
        {"Rate", "weapon_upgrade", "rate "},
        {"Targeting", "weapon_upgrade", "targeting "},
        {"LifeUp", "bonus_active", "lifeup "},
        {"LifeUp", "game_interface", "enemy_hit -20"},
        {"LifeDown", "bonus_active", "lifedown "},
        {"LifeDown", "game_interface", "enemy_hit 20"},
        {"ForceUp", "bonus_active", "forceup "},
    }};
    for (const auto& [name, channel, text] : kinds) {
        SCOPED_TRACE(name);
        Collect(name);
        EXPECT_THAT(BusText(channel), Contains(text));
        EXPECT_THAT(BusText("game_interface"), Contains("score 5"));
        EXPECT_THAT(BusText("fighter_hit0"), ElementsAre(StartsWith("0 -9")));
        EXPECT_THAT(BusText("f_exp"), ElementsAre(StartsWith("pos 1,-100.0")));
    }
    EXPECT_THAT(log.Complaints(), IsEmpty());
}

TEST_F(Bonuses, DropsFollowTheOddsAndKeepAwayFromThePlayer)
{
    Offer("Rate", 0.5f);
    // This spot is about 17 units from the player, too near for a drop, so not even 100 chances
    // may yield one.
    Drop({10, 10, 10}, 100);
    EXPECT_EQ(InSpace(), 0u);
    bonuses->probability = 0.5f;
    Drop(kAhead, 1000);
    // Probability and weight multiply: 1000 * 0.5 * 0.5 gives 250. The margin of 50 is over three
    // and a half times the standard deviation of about 13.7.
    EXPECT_NEAR(InSpace(), 250, 50);

    renderer.ReleaseStaticBuffers();
    sandbox.Remove("Korvel/Objects/bonus_repair.adf");
    // The new set has to cope with the missing model: it logs the file name and drops nothing,
    // while the other kinds go on working.
    Offer("Repair");
    Drop(kAhead);
    EXPECT_EQ(InSpace(), 0u);
    EXPECT_TRUE(log.Contains("bonus_repair.adf"));
    Collect("ForceUp");
    EXPECT_THAT(BusText("bonus_active"), ElementsAre("forceup "));
}

TEST_F(Bonuses, OneIsSafeForASecondCountsDownAndWaitsOutAPause)
{
    stringTable["rate"] = "Rapid fire";
    Offer("Rate");
    Drop(kAhead);
    // Fired within the first second, so the bonus must survive it.
    Shoot();
    Run(3.4f);
    // About 3.4 s of a 15 s life have gone. The 11.6 s left are shown as 11.
    EXPECT_THAT(BusText("game_interface"), ElementsAre(testing::EndsWith(",Rapid fire (11),0,0,0")));
    LookToward({1, 0, 0});
    Run(kStep);
    EXPECT_THAT(BusText("game_interface"), ElementsAre(testing::MatchesRegex("b_i .*,0")));

    settings.gamePaused = true;
    // None of these 20 s may count. Without them the bonus is just short of 15 s old at the first
    // check below and past it at the second.
    Run(20.0f);
    settings.gamePaused = false;
    Run(11.5f);
    EXPECT_EQ(InSpace(), 1u);
    Run(0.2f);
    EXPECT_EQ(InSpace(), 0u);
}

TEST_F(Bonuses, TimeBonusesRampInAndOutAndLeaveAPauseAlone)
{
    Collect("TimeDown");
    // Half of the ramp from 1 down to 0.5, hence 0.75.
    Run(10.0f / 7.0f);
    EXPECT_NEAR(timeScale, 0.75f, 0.01f);
    Run(5.0f);
    EXPECT_EQ(timeScale, 0.5f);
    EXPECT_EQ(renderer.motionBlurColor, MakeArgb(255, 155, 155, 255));

    settings.gamePaused = true;
    // Sets the scale to zero as a pause does, and the running bonus must not write its own value
    // over it.
    timeScale = 0.0f;
    Run(30.0f);
    EXPECT_EQ(timeScale, 0.0f);
    settings.gamePaused = false;
    // Leaving out the pause, 1.4 + 5 + 13.7 comes to just over 20 s, by which time the effect has
    // ramped out again.
    Run(13.7f);
    EXPECT_EQ(timeScale, 1.0f);
    EXPECT_EQ(settings.motionBlur, 0.0f);

    Collect("TimeUp");
    Run(5.0f);
    EXPECT_EQ(timeScale, 2.0f);
    // One frame longer than the whole effect takes the clock past its end in a single update,
    // where a ramp without a limit would overshoot.
    frameTime = 25.0f;
    Run(kStep);
    EXPECT_EQ(timeScale, 1.0f) << "a long frame must not turn time round";
}

} // namespace
