/*
 * Puts the fighter types, drones and the meteor among them, through flight, fire, hits and death,
 * and checks what they post and draw. Timed fire is checked with the ship held in place before
 * each frame, so that range and aim stay the same; the flight tests let it go. No explosion pool
 * is added, so the explosions that ships ask for are seen as messages and never drawn.
 */
#include "Korvel/audio/KSound.h"
#include "tests/enemies/Battlefield.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Fighters = Battlefield;

// Near enough for fighters to fire; at 101 they hold it, as a test below shows.
constexpr Vec3 kAhead{90, 0, 0};

TEST_F(Fighters, EveryTypeFliesAndFiresAsItsTableSays)
{
    struct Volleys {
        int shots = 0;
        float perSecond = 1.0f;
    };
    // Volleys left out of a row mean silence. Where slowest and fastest differ, the speed may lie
    // anywhere between them.
    const struct {
        float slowest, fastest, hull, shield;
        Volleys bolts{}, beams{}, rockets{};
    } cases[CKFighter::kTypeCount]{
        {15.9f, 15.9f, 0.66f, 0.66f, {1, 2.64f}},
        {17.88f, 17.88f, 0.66f, 0.66f, {2, 2.64f}},
        {19.86f, 19.86f, 1.32f, 0.66f, {}, {1, 0.44f}},
        {21.84f, 21.84f, 1.32f, 0.66f, {}, {2, 0.44f}},
        {23.82f, 23.82f, 1.32f, 0.66f, {}, {}, {1, 0.66f}},
        {25.8f, 25.8f, 1.32f, 0.66f, {}, {}, {2, 1.32f}},
        {27.78f, 27.78f, 1.32f, 1.32f, {2, 2.64f}, {}, {1, 0.66f}},
        {29.76f, 29.76f, 1.32f, 1.32f, {}, {2, 0.44f}, {1, 0.66f}},
        {5.3f, 7.3f, 0.66f, 0.0f},
        {19.9f, 29.9f, 1.32f, 0.0f},
        {2.65f, 3.65f, 0.66f, 0.66f, {3, 1.32f}},
        {2.65f, 3.65f, 0.66f, 1.32f, {}, {3, 0.33f}},
        {0.0f, 0.0f, 0.66f, 0.66f, {1, 1.32f}},
    };
    settings.difficulty = 2;
    for (int type = 0; type < CKFighter::kTypeCount; ++type) {
        SCOPED_TRACE(type);
        const auto& c = cases[type];
        Clear();
        CKFighter& fighter = LaunchFighter(type, kAhead);
        const auto hold = Hold(fighter);
        EXPECT_EQ(fighter.hull, c.hull);
        EXPECT_EQ(fighter.shield, c.shield);
        Step();
        const float pace = (kAhead.x - fighter.position.x) / kFrame;
        EXPECT_GT(pace, c.slowest - 0.01f);
        // The pace may exceed the table by 0.1 in this first frame, plus 0.01 of tolerance: type 0
        // must measure between 15.89 and 16.01.
        EXPECT_LT(pace, c.fastest + 0.11f);

        // The slowest guns fire 0.33 times a second, or every 3.03 seconds, so 7 seconds hold the
        // two volleys that ExpectVolleys needs.
        Run(7.0f, [&] {
            hold();
            AnswerShots(EnemyShotReply::Answer::Cease);
        });
        ExpectVolleys("enemy_laser", c.bolts.shots, 1 / c.bolts.perSecond);
        ExpectVolleys("enemy_beam", c.beams.shots, 1 / c.beams.perSecond);
        ExpectVolleys("enemy_rocket", c.rockets.shots, 1 / c.rockets.perSecond);
    }
    EXPECT_THAT(log.Complaints(), IsEmpty());
}

TEST_F(Fighters, MoveTheirGunsShotsBeforeTheirRockets)
{
    for (const int type : {6, 7}) {
        SCOPED_TRACE(type);
        Clear();
        // No shot is answered here, so guns' shots and rockets are both in flight for the single
        // frame that is then recorded.
        Run(2.4f, Hold(LaunchFighter(type, kAhead)));
        Forget();
        Step();
        std::vector<bool> rockets;
        for (const EnemyShot& line : Seen<EnemyShot>("enemy_lasers"))
            rockets.push_back(line.kind == EnemyShotKind::Rocket);
        EXPECT_THAT(rockets, testing::AllOf(testing::Contains(true), testing::Contains(false)));
        // The journal keeps posting order within a channel. Guns' lines are false and must all
        // precede the rockets; with one kind alone this would hold by itself, hence the check
        // above.
        EXPECT_TRUE(std::ranges::is_partitioned(rockets, std::logical_not()));
    }
}

TEST_F(Fighters, HoldFireOutOfRangeOffTheNoseOrWhenForbidden)
{
    const auto far = Hold(LaunchFighter(0, {101, 0, 0}));
    // This one is within range, but its goal at x 15 turns its nose about 9.5 degrees off the
    // player.
    const auto askew = Hold(LaunchFighter(0, {0, 90, 0}, {15, 0, 0}));
    CKFighter& peaceful = LaunchFighter(0, {0, -90, 0});
    peaceful.canFire = false;
    const auto forbidden = Hold(peaceful);
    Run(2.0f, [&] { far(), askew(), forbidden(); });
    EXPECT_EQ(Count("sound_casher", "enemy_laser"), 0);
}

TEST_F(Fighters, MakeRunAfterRunAtThePlayer)
{
    const CKFighter& fighter = LaunchFighter(3, {350, 40, 20});
    int passes = 0;
    bool near = false;
    Run(90.0f, [&] {
        const float distance = Length(fighter.position);
        passes += !near && distance < 25.0f;
        // A pass begins under 25 units, and the next cannot count before the fighter has been 80
        // away.
        near = distance < (near ? 80.0f : 25.0f);
        EXPECT_GT(distance, 3.0f);
    });
    EXPECT_GE(passes, 3);
    // A ship's own -x is its nose and its z is up, so the orientation must agree with both
    // vectors.
    EXPECT_THAT(fighter.orientation.TransformDirection({-1, 0, 0}), IsNear(fighter.forward, 0.01f));
    EXPECT_THAT(fighter.orientation.TransformDirection({0, 0, 1}), IsNear(fighter.up, 0.01f));
}

TEST_F(Fighters, VeerAwayFromALivingShipInTheirPath)
{
    CKFighter& obstacle = LaunchFighter(12, {40, 0, 0.5f});
    const CKFighter& fighter = LaunchFighter(0, {70, 0, 0});
    // While inactive, the ship in the path is ignored. Once active, it sits half a unit above the
    // path, so the fighter turns down.
    obstacle.SetActive(false);
    Step();
    EXPECT_THAT(fighter.desiredDirection, IsNear(Vec3(-1, 0, 0), 0.01f));
    obstacle.SetActive(true);
    Step();
    EXPECT_THAT(fighter.desiredDirection, IsNear(Vec3(0, 0, -1), 0.05f));
}

TEST_F(Fighters, ShieldTakesAHitWholeAndOnlyGrowsBackWhileItLasts)
{
    CKFighter& fighter = LaunchFighter(6, kAhead);
    Shoot(fighter, 0.5f, {4}, kRocketWeapon);
    Step();
    EXPECT_EQ(fighter.shield, 0.5f); // cut to its ceiling first
    EXPECT_EQ(Count("fighter_hit1", "4"), 1);
    EXPECT_EQ(Drawn("fighter7_sh.adf").size(), 1u);
    Run(2.5f, Hold(fighter));
    EXPECT_NEAR(fighter.shield, 0.83f, 0.01f);
    EXPECT_THAT(Drawn("fighter7_sh.adf"), IsEmpty());

    // The shield has 0.83 left, yet takes all 50: the hull loses nothing, and a shield at zero
    // does not grow back.
    Shoot(fighter, 50.0f);
    Run(1.0f);
    EXPECT_EQ(fighter.shield, 0.0f);
    EXPECT_EQ(fighter.hull, 1.32f);

    Shoot(fighter, 1.0f);
    // In a frame of no length the shot does nothing to the hull.
    Step(0.0f);
    EXPECT_EQ(fighter.hull, 1.32f);
    Shoot(fighter, 1.0f);
    Step();
    EXPECT_LT(fighter.hull, 1.32f);
}

TEST_F(Fighters, DeathIsReportedOnceAndFreesTheEngineSound)
{
    for (const auto& [type, pool] : {std::pair{0, 2}, {8, 3}, {9, 6}, {12, 2}}) {
        SCOPED_TRACE(type);
        Clear();
        CKFighter& fighter = LaunchFighter(type, kAhead, kOrigin, 3);
        const CKSound* engine = type == 0 ? fighter.names.at("engine") : nullptr;
        // Without a shield the first shot kills. The second in the same frame and those of the 29
        // frames after it must bring no further hit, score or explosion.
        fighter.shield = 0.0f;
        fighter.SetLocked(type == 0);
        Run(0.5f, [&] { Shoot(fighter, 1000.0f), Shoot(fighter, 1000.0f); });

        EXPECT_FALSE(fighter.IsActive());
        EXPECT_EQ(Texts("fighter_hit0").size(), 1u);
        EXPECT_THAT(Texts(kHudChannel, "score"), ElementsAre("25"));
        EXPECT_EQ(Count(kHudChannel, "small_message"), type == 0 ? 1 : 0);
        EXPECT_EQ(Count("bonus", "new"), 1);
        EXPECT_THAT(Texts("mission"), ElementsAre("number 3"));
        const auto explosions = Seen<SmallExplosion>("f_exp");
        ASSERT_EQ(explosions.size(), 1u);
        EXPECT_EQ(explosions[0].pool, pool);
        EXPECT_EQ(explosions[0].object, fighter.Id());
        EXPECT_FALSE(engine && engine->IsInUse());
    }
}

TEST_F(Fighters, ReflectedShotsAreStoppedAndBetterPilotsDodge)
{
    const struct {
        ShotTag::Kind tag;
        int difficulty;
        const char* channel;
        bool dodges;
    } cases[]{
        {ShotTag::Kind::ReflectedBolt, 0, "cease_fire1", false},
        {ShotTag::Kind::ReflectedBolt, 1, "cease_fire1", true},
        {ShotTag::Kind::ReflectedBeamOrRocket, 1, "cease_fire0", false},
        {ShotTag::Kind::ReflectedBeamOrRocket, 2, "cease_fire0", true},
    };
    for (const auto& c : cases) {
        Clear();
        settings.difficulty = c.difficulty;
        const CKFighter& fighter = LaunchFighter(0, kAhead);
        // The weak shot leaves the ship alive, and 77 is the test's own number, which the cease
        // message has to repeat.
        Shoot(fighter, 0.1f, {.kind = c.tag}, 77);
        Step();
        EXPECT_EQ(Count(c.channel, "77"), 1);
        // The ship flies along -x, so a large z in the wanted direction means a dodge.
        EXPECT_EQ(std::abs(fighter.desiredDirection.z) > 0.9f, c.dodges) << c.channel << c.difficulty;
    }
}

TEST_F(Fighters, DronesDetonateAtThePlayer)
{
    for (const int type : {8, 10, 11}) {
        Clear();
        const CKFighter& drone = LaunchFighter(type, {10, -8, 5}, kOrigin, 1);
        Run(10.0f);
        EXPECT_FALSE(drone.IsActive());
        // Drones go off 2.8 units from the player, and a death not caused by a shot brings no
        // score.
        EXPECT_NEAR(Length(drone.position), 2.8f, 0.1f);
        EXPECT_THAT(Texts("f_exp", "pos"), ElementsAre(testing::StartsWith("1,")));
        EXPECT_THAT(Texts("mission"), ElementsAre("number 1"));
        EXPECT_EQ(Count(kShipChannel, "damage"), 1);
        EXPECT_EQ(Count(kHudChannel, "score"), 0);
    }
}

TEST_F(Fighters, MeteorStrikesThePlanetAndCannotBeKilledAsItDoes)
{
    const Vec3 goal{410, 0, 0};
    const CKFighter& meteor = LaunchFighter(9, {380, 20, 0}, goal, 2);
    Run(1.0f);
    EXPECT_GT(ParticlesDrawn(), 0);
    Run(12.0f, [&] {
        // Shots far stronger than its hull start in the last 2 units, and the strike on the planet
        // must still come, once and in full.
        if (Length(meteor.position - goal) <= 2.0f)
            Shoot(meteor, 1000.0f);
    });
    EXPECT_THAT(Texts("d_exp", "pos"),
                ElementsAre(testing::AllOf(testing::StartsWith("2,40"), testing::EndsWith(",1"))));
    EXPECT_THAT(Texts(kHudChannel, "planet_hit"), ElementsAre("15"));
    EXPECT_THAT(Texts("mission"), ElementsAre("number 2"));
    EXPECT_EQ(ParticlesDrawn(), 0);
}

TEST_F(Fighters, SmokeAndTrailsFollowTheirSettingsAndOutliveTheShip)
{
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        Clear();
        settings.smoke = settings.tails = on;
        CKFighter& fighter = LaunchFighter(2, {190, 0, 0});
        Run(2.0f);
        EXPECT_EQ(ParticlesDrawn(), 0);
        fighter.shield = 0.0f;
        Shoot(fighter, 0.5f);
        Run(1.0f);
        Kill(fighter);
        // One more frame after death shows that smoke and both trails remain without the ship.
        Step();
        EXPECT_EQ(ParticlesDrawn() > 0, on);
        EXPECT_EQ(TrailsDrawn(), on ? 2 : 0);
        Run(6.0f);
        EXPECT_THAT(drawn, IsEmpty());
    }
}

TEST_F(Fighters, NoVeLeavesOutAnimatedParts)
{
    sandbox.Write(
        "Korvel/Objects/fighter1.adf",
        "object=fighter1.a3d\n[sprite]\n1 1\n0 0 0 0\ntexturefile1=a.tga\nvertexeffect=flick 5,0,255\n");
    EXPECT_TRUE(Add<CKFighter>(0).FindPart("sprite0"));
    // The setting takes effect while a ship is built, so it is changed between the two; leaving
    // the sprite out must not spoil the build.
    settings.noVE = true;
    const CKFighter& plain = Add<CKFighter>(0);
    EXPECT_TRUE(plain.IsBuilt());
    EXPECT_FALSE(plain.FindPart("sprite0"));
}

} // namespace
