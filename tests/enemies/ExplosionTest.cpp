/*
 * Posts requests for explosions and follows them through the pool to their end, by their lights,
 * sounds, drawn parts and the lines they post on enemy_lasers. A request waits as a message until
 * the next Step, when the pool takes it up or drops it. The pool must be added anew after each
 * Clear, which destroys it. Wreck supplies a parked fighter for requests that name an object
 * instead of a place.
 */
#include "tests/enemies/Battlefield.h"

#include <algorithm>

using testing::Each;
using testing::IsEmpty;

namespace {

constexpr Vec3 kAhead{80, 0, 0};

class Explosions : public Battlefield {
protected:
    // The fighter stays parked where it is put; only the pool reads it.
    void Wreck(int pool, const Vec3& place, const Vec3& velocity = kOrigin)
    {
        CKFighter& fighter = Add<CKFighter>(8);
        fighter.SetPosition(place);
        fighter.Park();
        // The request gives no position; the pool takes it from the fighter, which lives until
        // Clear.
        SmallExplosion{.pool = pool, .motion = velocity, .object = fighter.Id()}.Post();
    }

    long CountDrawn(std::string_view texturePrefix) const
    {
        return std::ranges::count_if(drawn, [&](const CKMesh* part) {
            return part->textures.at(0).Name().starts_with(texturePrefix);
        });
    }
};

TEST_F(Explosions, EverySortEndsByItselfAndGivesItsLightBackEachTime)
{
    const struct {
        bool big;
        int pool;
        float lasts;
        int sounds, blastLines;
    } cases[]{
        {false, 0, 7, 0, 0}, {false, 1, 7, 1, 1}, {false, 2, 7, 1, 1},
        {false, 3, 7, 1, 1}, {false, 4, 7, 0, 1}, {false, 5, 7, 1, 1},
        {false, 6, 7, 1, 1}, {true, 1, 10, 0, 1}, {true, 2, 5, 0, 1},
    };
    for (const bool gibs : {false, true}) {
        Clear();
        settings.gibs = gibs;
        const auto& pool = Add<CKExplosionPool>();
        for (const auto& c : cases) {
            // The second run shows that the light came back from the first, and for the small
            // sorts it starts from a wreck instead of a place.
            for (int run = 0; run < 2; ++run) {
                SCOPED_TRACE(testing::Message()
                             << c.big << " " << c.pool << " gibs " << gibs << " run " << run);
                Forget();
                if (c.big)
                    BigExplosion{c.pool, kAhead}.Post();
                else if (run == 0)
                    SmallExplosion{c.pool, kAhead}.Post();
                else
                    Wreck(c.pool, kAhead);
                Run(0.1f);
                EXPECT_FALSE(drawn.empty());
                EXPECT_EQ(LightsOn(), 1);
                // The end is caught between two checks: a sort lasting 7 seconds must still run at
                // 6.9 and be gone at 7.1.
                Run(c.lasts - 0.2f);
                EXPECT_EQ(pool.RunningCount(), 1);
                Run(0.2f);
                EXPECT_EQ(pool.RunningCount(), 0);
                EXPECT_EQ(LightsOn(), 0);
                EXPECT_THAT(drawn, IsEmpty());
                EXPECT_EQ(Count("sound_casher", "fighter_exp"), c.sounds);
                // The blast's line starts at the explosion and runs 32 units toward the player,
                // from x 80 to 48. For a sort without one, the size of 0 is the whole check.
                EXPECT_THAT(
                    Texts("enemy_lasers"),
                    testing::AllOf(
                        testing::SizeIs(c.blastLines),
                        Each("80.000000,0.000000,0.000000,48.000000,0.000000,0.000000,0.100000,9 0")));
            }
        }
    }
    EXPECT_THAT(log.Complaints(), IsEmpty());
}

TEST_F(Explosions, BurstingWreckSetsOffNineSmallOnes)
{
    const auto& pool = Add<CKExplosionPool>();
    BigExplosion{kBurstingWreckPool, kAhead}.Post();
    Run(2.5f);
    EXPECT_EQ(pool.RunningCount(), 1);
    // At 5.1 seconds the big one is over, while the small ones last 7 seconds, so all nine still
    // run.
    Run(2.6f);
    EXPECT_EQ(Count("f_exp", "pos"), 9);
    EXPECT_EQ(pool.RunningCount(), 9);
}

TEST_F(Explosions, RequestsBeyondThePoolOrMakingNoSenseAreDropped)
{
    const auto& pool = Add<CKExplosionPool>();
    // The fighter is a temporary, gone at the end of this statement, so its id names nothing that
    // lives.
    const ObjectId gone = CKFighter(0).Id();
    const CKGameObject stranger("no fighter");
    for (const ObjectId id : {gone, stranger.Id(), ObjectId{-5}})
        SmallExplosion{.pool = 2, .object = id}.Post();
    // These lie just outside the numbers 0 to 6 that the small sorts use.
    for (const int number : {-1, 7})
        SmallExplosion{number, kAhead}.Post();
    for (const int number : {-1, 3})
        BigExplosion{number, kAhead}.Post();
    SmallExplosion{.pool = 1, .position = kAhead, .on = false}.Post();
    Step();
    EXPECT_EQ(pool.RunningCount(), 0);

    // More than there are lights, too.
    for (int i = 0; i < 16; ++i)
        SmallExplosion{.pool = 1, .position = kAhead, .withSound = i < 3}.Post();
    Step();
    EXPECT_EQ(pool.RunningCount(), 15);
    EXPECT_EQ(Count("sound_casher", "fighter_exp"), 3);
    Run(7.1f);
    EXPECT_EQ(pool.RunningCount(), 0);
    EXPECT_EQ(LightsOn(), 0);
}

TEST_F(Explosions, UpToFifteenScarsStayOnThePlanet)
{
    Add<CKExplosionPool>();
    const auto strike = [&](int count, bool marks) {
        for (int i = 0; i < count; ++i)
            BigExplosion{kPlanetStrikePool, {410, 0, 0}, Vec3(-1, 0, 0), marks}.Post();
        // The run outlasts the strikes, so what is still drawn is their scars: 10, and then 15
        // instead of 20.
        Run(5.2f);
        return Drawn("xplode.adf").size();
    };
    EXPECT_EQ(strike(1, false), 0u);
    EXPECT_EQ(strike(10, true), 10u);
    EXPECT_EQ(strike(10, true), 15u);
    // The scar faces the way the strike's direction points: one unit along its own z lies at x
    // 408, on the player's side of the planet's 410.
    EXPECT_THAT(Drawn("xplode.adf").at(0)->worldMatrix.TransformPoint({0, 0, 1}),
                IsNear(Vec3(408, 0, 0), 0.01f));
}

TEST_F(Explosions, WithTheGibsSettingAShipComesApartSparksAndBursts)
{
    for (const bool gibs : {true, false}) {
        SCOPED_TRACE(gibs);
        Clear();
        settings.gibs = gibs;
        Add<CKExplosionPool>();
        Wreck(kFighterWreckPool, kAhead);
        long mostArcs = 0;
        // The lambda sees the parts of the frame before; the peak is kept, so the check does not
        // hang on one moment.
        Run(3.4f, [&] { mostArcs = std::max(mostArcs, CountDrawn("lightning")); });
        EXPECT_EQ(mostArcs, gibs ? 10 : 0);
        EXPECT_THAT(Drawn("small_exp.adf"), IsEmpty());
        ASSERT_EQ(Drawn("fighter1_gib1.adf").size(), gibs ? 1u : 0u);
        // The wreck had no motion, so after 3.4 seconds the piece is still at its own offset from
        // the centre.
        for (const CKMesh* piece : Drawn("fighter1_gib1.adf"))
            EXPECT_THAT(piece->GetOwner()->position, IsNear(kAhead + Vec3(0.996f, -2.163f, 0.393f), 0.001f));

        Run(0.3f);
        EXPECT_EQ(Drawn("small_exp.adf").empty(), !gibs);
        Run(3.0f);
        EXPECT_THAT(Drawn("fighter1_gib1.adf"), IsEmpty());
    }
}

TEST_F(Explosions, PiecesOfAShipBounceOffThePlayerOnceAndScrapPassesThrough)
{
    settings.gibs = true;
    Add<CKExplosionPool>();
    Wreck(kScrapPool, {6, 0, 0}, {-2, 0, 0});
    // At 2 units a second the wreck's motion covers the 6 units to the player within these 8
    // seconds, yet no line may be added.
    Run(8.0f);
    EXPECT_EQ(Texts("enemy_lasers").size(), 1u); // the blast's own

    Forget();
    Wreck(kFighterWreckPool, {6, 0, 0}, {-2, 0, 0});
    Run(0.5f);
    EXPECT_FALSE(Drawn("iskry.adf").empty());
    const auto lines = Seen<EnemyShot>("enemy_lasers");
    EXPECT_GT(lines.size(), 4u);
    EXPECT_LE(lines.size(), 21u);
    // The cross product is near zero when both ends of the line and the origin lie on one straight
    // line.
    EXPECT_LT(Length(Cross(lines.back().from, lines.back().to)), 0.01f); // through the player

    // The second piece came nearly head on, and is on its way back.
    Run(0.5f);
    // The eye moves back to have the player's surroundings in view, and a further frame is needed
    // to draw them from there.
    Look({-50, 0, 0}, kOrigin);
    Step();
    EXPECT_GT(Drawn("fighter1_gib2.adf").at(0)->GetOwner()->position.x, 3.0f);
}

} // namespace
