/*
 * Flies destroyers through the fixture's frames and checks their speed, fire, drones, damage and
 * death against the journal and the drawn parts. Watch pins a ship in place and ends its
 * projectiles, so that volleys can be timed at a steady range; Expect then compares the sounds of
 * the three weapons. Clear separates the cases of a test but leaves the settings as they are.
 */
#include "tests/enemies/Battlefield.h"

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// No shots means the weapon must stay silent; perSecond is 1 then, so that Expect does not divide
// by zero.
struct Volleys {
    int shots = 0;
    float perSecond = 1.0f;
};

class Destroyers : public Battlefield {
protected:
    void Watch(CKShip& ship, float seconds)
    {
        // Hold is taken anew in each call, so a ship moved between two calls stays at its new
        // place.
        Run(seconds, [hold = Hold(ship)] {
            hold();
            AnswerShots(EnemyShotReply::Answer::Cease);
        });
    }

    void Expect(const Volleys& bolts, const Volleys& beams, const Volleys& rockets) const
    {
        ExpectVolleys("enemy_laser", bolts.shots, 1 / bolts.perSecond);
        ExpectVolleys("enemy_beam", beams.shots, 1 / beams.perSecond);
        ExpectVolleys("enemy_rocket", rockets.shots, 1 / rockets.perSecond);
    }
};

TEST_F(Destroyers, EveryTypeFliesAndFiresAheadAndAboveAsItsTableSays)
{
    constexpr Volleys kBolts{2, 2.64f}, kBeams{2, 0.66f}, kRockets{2, 1.32f}, kStream{2, 2.64f};
    // An empty entry expects silence. Type 3, for instance, fires no bolts at a player ahead but
    // pairs of them at one above.
    const struct {
        float speed, hull;
        Volleys frontBolts, frontBeams, rockets, topBolts{}, topBeams{};
    } cases[CKDestroyer::kTypeCount]{
        {12.9f, 6.6f, {}, {}, kRockets},
        {12.9f, 7.92f, kBolts, {}, kRockets},
        {12.9f, 9.24f, {}, {}, kStream},
        {12.9f, 13.2f, {}, {}, kRockets, kBolts},
        {14.88f, 15.84f, kBolts, {}, kRockets, kBolts},
        {14.88f, 18.48f, {}, {}, kStream, kBolts},
        {17.52f, 19.8f, {}, kBeams, kRockets, {}, kBeams},
        {17.52f, 22.44f, {}, {}, kStream, {}, kBeams},
    };
    settings.difficulty = 1;
    for (int type = 0; type < CKDestroyer::kTypeCount; ++type) {
        SCOPED_TRACE(type);
        const auto& c = cases[type];
        Clear();
        CKDestroyer& ahead = LaunchDestroyer(type, {140, 0, 0});
        EXPECT_EQ(ahead.hull, c.hull);
        Step();
        EXPECT_NEAR((140 - ahead.position.x) / kFrame, c.speed + 0.1f, 0.01f);
        Watch(ahead, 5.0f);
        Expect(c.frontBolts, c.frontBeams, c.rockets);

        Clear();
        CKDestroyer& below = LaunchDestroyer(type, {0, 0, -90}, {-100, 0, -90});
        // The ship is 90 units under the player with its goal elsewhere, so its aim is set by
        // hand; the lines it fires must then point almost straight up.
        below.aimCentre = kOrigin;
        Watch(below, 5.0f);
        Expect(c.topBolts, c.topBeams, {});
        for (const EnemyShot& line : Seen<EnemyShot>("enemy_lasers"))
            EXPECT_GT(Normalize(line.to - line.from).z, 0.99f);
    }
    EXPECT_THAT(log.Complaints(), IsEmpty());
}

TEST_F(Destroyers, RocketStreamRunsDryWhenLedByThePodsWhoseRocketsMiss)
{
    for (const int type : {2, 5, 7}) {
        Clear();
        Run(8.0f, [hold = Hold(LaunchDestroyer(type, {100, 0, 0}))] {
            hold();
            // Unlike in Watch, a shot is answered only within 8 units of the player, so those that
            // go wide stay unanswered. Type 2 then stops at 16 rockets.
            for (const EnemyShot& shot : EnemyShot::InFlight())
                if (Length(shot.from) < 8.0f)
                    EnemyShotReply{EnemyShotReply::Answer::Cease, shot.kind, shot.id, shot.from}.Post();
        });
        const int launched = Count("sound_casher", "enemy_rocket");
        EXPECT_TRUE(type == 2 ? launched == 16 : launched > 20) << type << ": " << launched;
    }
}

TEST_F(Destroyers, HeavyVolleyStrikesThePlanetOnlyFromBetweenItAndThePlayer)
{
    settings.difficulty = 3;
    // The ship stands between the player at 0 and the planet at 410. Type 0 has no bolts in the
    // table above, so a laser sound would mean that the heavy volley came too early.
    Watch(LaunchDestroyer(0, {200, 0, 0}), 16.5f);
    EXPECT_EQ(Count("sound_casher", "enemy_laser"), 0);

    Run(3.0f);
    EXPECT_THAT(Texts(kHudChannel, "planet_hit"), ElementsAre("10", "10"));
    const auto strikes = Seen<BigExplosion>("d_exp");
    ASSERT_EQ(strikes.size(), 2u);
    EXPECT_NEAR(strikes[0].position.x, 410.0f, 0.01f);
    // A shot may land up to spreadRadius, 20, off the target on each of two axes, and the diagonal
    // of that is 28.3.
    EXPECT_THAT(strikes[0].position, IsNear(settings.missionTarget, 28.3f));

    for (const Vec3& elsewhere : {Vec3(-200, 0, 0), Vec3(100, 200, 0)}) {
        Clear();
        Watch(LaunchDestroyer(0, elsewhere), 18.0f);
        EXPECT_EQ(Count("sound_casher", "enemy_laser"), 0);
    }
}

TEST_F(Destroyers, LaunchDronesThreeSecondsApartAndTakeThemAlongInDeath)
{
    CKDestroyer& destroyer = LaunchDestroyer(6, {85, 0, 0}, kOrigin, 4);
    Watch(destroyer, 4.0f);
    EXPECT_EQ(fighterList.size(), 1u);
    // At 85 units no drone left in 4 seconds. At 75 the first is out by 2.9 seconds and the second
    // by 3.1; entry 0 of the list is the destroyer itself.
    destroyer.SetPosition({75, 0, 0});
    Watch(destroyer, 2.9f);
    EXPECT_EQ(fighterList.size(), 2u);
    Watch(destroyer, 0.2f);
    ASSERT_EQ(fighterList.size(), 3u);
    EXPECT_LT(Length(fighterList[1]->position), 71.0f);

    fighterList[1]->collidable = fighterList[2]->collidable = false; // they are in the line of fire
    destroyer.SetLocked(true);
    Forget();
    Kill(destroyer);
    // The hull is gone but the ship is still active, and the 84 shots fired at it meanwhile must
    // bring no further hit reports.
    Run(1.4f, [&] { Shoot(destroyer, 1.0f); });
    EXPECT_TRUE(destroyer.IsActive());
    EXPECT_EQ(Texts("fighter_hit0").size(), 2u); // one for the shield and one for the hull
    EXPECT_THAT(Texts("f_exp", "pos"),
                testing::AllOf(testing::SizeIs(testing::Ge(8)), Each(testing::StartsWith("4,"))));
    EXPECT_EQ(Count(kHudChannel, "score"), 0);

    Run(5.0f);
    EXPECT_THAT(fighterList,
                testing::AllOf(testing::SizeIs(3), Each(testing::Property(&CKGameObject::IsActive, false))));
    // The two drones go up as objects, bring no score and report nothing for the fleet; the ship's
    // own explosion is on d_exp.
    EXPECT_EQ(Count("f_exp", "object"), 2);
    EXPECT_THAT(Texts(kHudChannel, "score"), ElementsAre("100"));
    EXPECT_THAT(Texts(kHudChannel, "small_message"), ElementsAre("1"));
    EXPECT_THAT(Texts("d_exp", "pos"),
                ElementsAre(testing::AllOf(testing::StartsWith("1,"), testing::EndsWith(",0,0,1"))));
    EXPECT_EQ(Count("sound_casher", "destroyer_exp"), 1);
    EXPECT_EQ(Count("bonus", "new"), 1);
    EXPECT_THAT(Texts("mission"), ElementsAre("number 4"));
}

TEST_F(Destroyers, HullHitsAreBluntedAndStartFiresWithTheSmokeSetting)
{
    for (const bool smoke : {true, false}) {
        Clear();
        settings.smoke = smoke;
        CKDestroyer& destroyer = LaunchDestroyer(7, {190, 0, 0});
        Shoot(destroyer, 1.0f);
        Step();
        EXPECT_EQ(destroyer.shield, 4.0f); // cut to its ceiling first
        destroyer.shield = 0.0f;
        Run(100 * kFrame, [&] { Shoot(destroyer, 0.1f); });
        // A hundred hits of 0.1 would take 10 from the hull, but blunted they take about 8.6.
        EXPECT_NEAR(destroyer.hullMax - destroyer.hull, 8.6f, 0.39f);
        EXPECT_EQ(ParticlesDrawn() > 0, smoke);
        Kill(destroyer);
        Run(10.0f);
        EXPECT_EQ(ParticlesDrawn(), 0);
    }
}

TEST_F(Destroyers, TurnAwayShortOfThePlayerAndComeBack)
{
    const CKDestroyer& destroyer = LaunchDestroyer(0, {330, 100, 50});
    int passes = 0;
    bool near = false;
    Run(120.0f, [&] {
        const float distance = Length(destroyer.position);
        passes += !near && distance < 70.0f;
        // Two thresholds keep a wobble from counting twice: 69 units counts a pass, 100 is still
        // near, and a new pass needs 135 or more first.
        near = distance < (near ? 135.0f : 70.0f);
    });
    EXPECT_GE(passes, 3);
}

} // namespace
