/*
 * Launches warships into a simulated battle, lets a set span of time pass and checks what the
 * ships posted, drew and sounded. The checks draw on two sources: messages, which pile up from
 * frame to frame until Forget, and drawn parts, which belong to the latest frame alone. The spans
 * given to Run are therefore part of what is tested, and changing one can move an event to the
 * other side of a check.
 */
#include "tests/enemies/Battlefield.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Flagships = Battlefield;

// On their way to the planet from here they have the player ahead, and to one side or the other.
constexpr Vec3 kOnTheLeft{-250, 200, 0};
constexpr Vec3 kOnTheRight{-250, -200, 0};
constexpr Vec3 kFarOut{450, 300, 0};

TEST_F(Flagships, EveryWarshipFiresEitherBroadsideAsItsTableSays)
{
    const struct {
        float hull;
        const char* sound;
        float perSecond;
    } cases[]{{33.0f, "enemy_laser", 2.64f}, {39.6f, "enemy_rocket", 0.66f}, {46.2f, "enemy_beam", 0.66f}};
    for (int type = 0; type < 3; ++type) {
        for (const Vec3& place : {kOnTheLeft, kOnTheRight}) {
            SCOPED_TRACE(testing::Message() << type << " at y " << place.y);
            Clear();
            const CKFlagship& flagship = LaunchFlagship(type, place);
            EXPECT_EQ(flagship.hull, cases[type].hull);
            Run(5.0f, [] { AnswerShots(EnemyShotReply::Answer::Cease); });
            // The last argument turns shots per second into seconds per shot: 2.64 gives about
            // 0.38 s and 0.66 about 1.52 s.
            ExpectVolleys(cases[type].sound, 4, 1 / cases[type].perSecond);
            EXPECT_THAT(Texts(kHudChannel, "message"), ElementsAre("3"));

            // From the player's side of the ship, and at him.
            const EnemyShot line = Seen<EnemyShot>("enemy_lasers").back();
            // The player sits at the origin, so -flagship.position points from the ship to him.
            // The product below is positive when the muzzle and the player lie on the same side of
            // the hull, whichever side that is.
            const Vec3 right = Cross(flagship.forward, flagship.up);
            EXPECT_GT(Dot(line.from - flagship.position, right) * Dot(-flagship.position, right), 0.0f);
            // With a unit direction, the length of this cross product is the distance at which the
            // line of fire passes the origin, so the shot may miss the player's centre by less
            // than 7 units.
            EXPECT_LT(Length(Cross(line.from, Normalize(line.to - line.from))), 7.0f);
        }
    }
    EXPECT_THAT(log.Complaints(), IsEmpty());
}

TEST_F(Flagships, WarpInCrawlDashAndCannotBeHitUntilEngaged)
{
    CKFlagship& flagship = LaunchFlagship(0, kFarOut);
    Run(0.7f);
    EXPECT_EQ(Drawn("appearing.adf").size(), 1u);
    EXPECT_THAT(drawn, testing::Not(Contains(flagship.FindPart("flagship"))));
    // Fires in each frame of the arrival, up to about 2.1 s after launch. The empty fighter_hit0
    // list below shows that none of those shots counted.
    Run(1.4f, [&] { Shoot(flagship, 1.0f); });
    EXPECT_THAT(Drawn("appearing.adf"), IsEmpty());
    EXPECT_THAT(drawn, Contains(flagship.FindPart("flagship")));
    EXPECT_THAT(Texts("fighter_hit0"), IsEmpty());
    EXPECT_NEAR(flagship.speed, 0.65f, 0.06f);

    flagship.SetMode(CKFlagship::Mode::Dash);
    Run(3.0f);
    EXPECT_NEAR(flagship.speed, 12.0f, 0.11f);
    EXPECT_THAT(flagship.forward, IsNear(Normalize(flagshipTarget - kFarOut), 0.01f));

    flagship.SetPosition({399, 0, 0});
    Shoot(flagship, 1.0f);
    Step();
    // The same request that led to a speed of 12 from far out asks for just 0.9 here, because the
    // answer depends on where the ship is.
    flagship.SetMode(CKFlagship::Mode::Dash);
    EXPECT_EQ(flagship.targetSpeed, 0.9f);
    EXPECT_EQ(flagship.shield, 9.0f); // cut to its ceiling first
}

TEST_F(Flagships, SideBeamsBurnIntoThePlanet)
{
    settings.difficulty = 3;
    LaunchFlagship(1, {200, 200, 0});
    // At 18.1 s the four beams are already visible but have not hurt the planet. The strike must
    // fall within the 16 s that follow, and count once for the whole volley.
    Run(18.1f);
    EXPECT_EQ(Drawn("laz6_big2.adf").size(), 4u);
    EXPECT_EQ(Count(kHudChannel, "planet_hit"), 0);
    Run(16.0f);
    ExpectVolleys("enemy_beam", 4, 16.727272f);
    EXPECT_THAT(Texts(kHudChannel, "planet_hit"), ElementsAre("10"));
    const auto strikes = Seen<BigExplosion>("d_exp");
    ASSERT_EQ(strikes.size(), 1u);
    EXPECT_THAT(strikes[0].position, IsNear(flagshipTarget, 28.3f));
    EXPECT_TRUE(strikes[0].marksPlanet);
}

TEST_F(Flagships, BurnThenDieOnceAndBreakUpIntoTwelveExplosions)
{
    CKFlagship& flagship = LaunchFlagship(2, {250, 200, 0}, 1);
    flagship.shield = 0.0f;
    // With no shield, 27 points take the hull of 46.2 down to about 19.2, which is not yet low
    // enough to burn. The single point fired later brings it to about 18.2, so the threshold lies
    // between the two.
    Shoot(flagship, 27.0f);
    Run(2.0f);
    EXPECT_THAT(Texts("d_exp"), IsEmpty());
    Shoot(flagship, 1.0f);
    Run(3.2f);
    EXPECT_EQ(Count("d_exp", "pos"), 2);

    // Clears the explosions and messages of the burning phase, so that the counts below belong to
    // the death alone.
    Forget();
    Kill(flagship);
    Run(1.45f);
    EXPECT_THAT(Texts(kHudChannel, "message"), ElementsAre("4"));
    EXPECT_GE(Count(kShipChannel, "hit"), 8);
    // The score comes with the end of the death sequence, not with the killing blow.
    EXPECT_EQ(Count(kHudChannel, "score"), 0);
    Run(6.0f);
    EXPECT_FALSE(flagship.IsActive());
    EXPECT_THAT(Texts(kHudChannel, "score"), ElementsAre("375"));
    EXPECT_THAT(Texts("mission"), ElementsAre("flagship 1"));
    EXPECT_EQ(Count("bonus", "new"), 1);
    EXPECT_EQ(Count("sound_casher", "flagship_exp"), 2);
    EXPECT_EQ(Drawn("big_gib1.adf").size(), 1u);

    // Forgetting again separates the twelve explosions of the break-up from those before it. By
    // the end of this span no part may be drawn and no light left burning.
    Forget();
    Run(14.5f);
    EXPECT_EQ(Count("d_exp", "pos"), 12);
    EXPECT_THAT(drawn, IsEmpty());
    EXPECT_EQ(LightsOn(), 0);
}

TEST_F(Flagships, GateOnlyPlaysItsWarpWhenAsked)
{
    CKFlagship& gate = LaunchFlagship(CKFlagship::kGateType, {300, 0, 0});
    // The check runs in each of these frames, so even a brief flash of the warp would fail it.
    Run(3.0f, [&] { EXPECT_THAT(drawn, IsEmpty()); });
    EXPECT_TRUE(gate.IsActive());
    // Two rounds prove that the warp can be replayed once it has run out.
    for (int ship = 0; ship < 2; ++ship) {
        gate.ReplayGate();
        Run(0.5f);
        EXPECT_EQ(Drawn("appearing.adf").size(), 1u);
        Run(2.0f);
        EXPECT_THAT(drawn, IsEmpty());
    }
    EXPECT_EQ(gate.position, Vec3(300, 0, 0));
    EXPECT_THAT(Texts(kHudChannel), IsEmpty());
    EXPECT_THAT(Texts("space_map"), IsEmpty());
}

} // namespace
