/*
 * Sets enemy ships fighting under random fire and uneven frame times, and checks that the battle
 * stays finite, counts its kills properly and cleans up after itself. Battle supplies the stages:
 * LaunchOneOfEach gives the ships, Fight wears them down and Finish destroys those that are left.
 * The tests then look at the messages, lights, particles and log that Battlefield gathers. Further
 * tests use unknown kinds of ship, broken object files and a hull without size.
 */
#include "Korvel/audio/KSound.h"
#include "Korvel/core/KRandom.h"
#include "Korvel/render/KGraphics.h"
#include "enemies/KEnemyBeamLasers.h"
#include "enemies/KEnemyLasers.h"
#include "tests/enemies/Battlefield.h"

#include <climits>
#include <cmath>

using testing::IsEmpty;

namespace {

class Battle : public Battlefield {
protected:
    Battle()
    {
        settings.smoke = settings.gibs = settings.rocket = true;
        settings.difficulty = 3;
    }

    // Flagships go last and twice as far out as the rest. The loop stops before kGateType, so no
    // gate is launched.
    std::vector<CKShip*> LaunchOneOfEach()
    {
        const auto somewhere = [] { return RandomDirection() * 150.0f; };
        std::vector<CKShip*> ships;
        ships.reserve(CKFighter::kTypeCount + CKDestroyer::kTypeCount + CKFlagship::kGateType);
        for (int type = 0; type < CKFighter::kTypeCount; ++type)
            ships.push_back(&LaunchFighter(type, somewhere(), type == 9 ? flagshipTarget : kOrigin));
        for (int type = 0; type < CKDestroyer::kTypeCount; ++type)
            ships.push_back(&LaunchDestroyer(type, somewhere()));
        for (int type = 0; type < CKFlagship::kGateType; ++type)
            ships.push_back(&LaunchFlagship(type, somewhere() * 2.0f));
        return ships;
    }

    // Shots that come close are stopped or reflected, and now and then a frame is a pause or a hitch.
    void Fight(int frames, const std::vector<CKShip*>& ships)
    {
        for (int frame = 0; frame < frames; ++frame) {
            // Only projectiles within 60 of the origin get an answer, one of two at random.
            for (const EnemyShot& shot : EnemyShot::InFlight())
                if (shot.form == EnemyShot::Form::Projectile && Length(shot.from) < 60.0f)
                    EnemyShotReply{static_cast<EnemyShotReply::Answer>(RandomBelow(2)), shot.kind, shot.id,
                                   shot.from}
                        .Post();
            // One ship is considered each frame, in turn, and shot at one time in ten: with 20
            // ships, each would be hit about every 200 frames. The list must not be empty, because
            // of the remainder.
            if (const CKShip& target = *ships[frame % ships.size()];
                target.IsActive() && RandomBelow(10) == 0)
                Shoot(target, 0.3f);
            // Frame 499 fits both conditions, so the long step has to be tested first. Frames 49,
            // 99 and so on take no time.
            Step(frame % 500 == 499 ? 4.0f : frame % 50 == 49 ? 0.0f : 2 * kFrame);
        }
    }

    // Goes on for 600 steps of 0.1, a minute in all, so that a ship which outlives one shot is hit
    // again, and the last explosions have time to burn out.
    void Finish(const std::vector<CKShip*>& ships)
    {
        for (int frame = 0; frame < 600; ++frame) {
            for (const CKShip* ship : ships)
                if (ship->IsActive())
                    Shoot(*ship, 1000.0f);
            Step(0.1f);
        }
    }
};

TEST_F(Battle, LongOneStaysFiniteCountsEachKillOnceAndLeavesNothingOn)
{
    const std::vector<CKShip*> ships = LaunchOneOfEach();
    const auto& pool = Add<CKExplosionPool>();
    Fight(3000, ships);
    for (const CKShip* ship : ships)
        EXPECT_TRUE(std::isfinite(Length(ship->position) + Length(ship->forward) + ship->speed + ship->hull));
    Finish(ships);

    // A ship that reported its death twice would push these counts up.
    EXPECT_EQ(Count("mission", "number"), 21);
    EXPECT_EQ(Count("mission", "flagship"), 3);
    EXPECT_EQ(pool.RunningCount(), 0);
    EXPECT_EQ(LightsOn(), 0);
    EXPECT_EQ(ParticlesDrawn(), 0);
    EXPECT_THAT(log.Complaints(), IsEmpty());
}

TEST_F(Battle, LeavingInTheMiddleGivesBackLightsAndEngineSounds)
{
    const std::vector<CKShip*> ships = LaunchOneOfEach();
    // The last ship is a flagship, by the order of LaunchOneOfEach. The sound is looked up before
    // Clear and asked after it, so it must outlive the ship.
    const CKSound* engine = ships.back()->names.at("engine");
    Add<CKExplosionPool>();
    BigExplosion{kBigWreckPool, {50, 0, 0}}.Post();
    Step();
    // Makes sure that a light was on in the first place; without it, the zero below would prove
    // nothing.
    ASSERT_EQ(LightsOn(), 1);
    Clear();
    EXPECT_EQ(LightsOn(), 0);
    EXPECT_FALSE(engine->IsInUse());
}

TEST_F(Battle, UnknownTypesAreLoggedAndInert)
{
    // Kinds beyond either end of the range, as well as the largest int. Launching one still gives
    // back a ship, but it must be inactive and without hull.
    const std::vector<CKShip*> ships{&LaunchFighter(13, {50, 0, 0}), &LaunchFighter(INT_MAX, {50, 0, 0}),
                                     &LaunchDestroyer(-1, {50, 0, 0}), &LaunchFlagship(4, {50, 0, 0})};
    Add<CKEnemyLasers>(3).Fire({50, 0, 0}, kOrigin);
    Add<CKEnemyBeamLasers>(7).Fire({50, 0, 0}, kOrigin);
    Run(1.0f);
    for (const char* complaint : {"fighter of kind 13", "destroyer of kind -1", "flagship of kind 4",
                                  "bolt of kind 3", "beam of kind 7"})
        EXPECT_TRUE(log.Contains(complaint)) << complaint;
    for (const CKShip* ship : ships)
        EXPECT_FALSE(ship->IsActive() || ship->hull > 0.0f);
    EXPECT_THAT(fighterList, IsEmpty());
    EXPECT_THAT(drawn, IsEmpty());
    EXPECT_THAT(Texts("sound_casher"), IsEmpty());
}

// Each set spares what the next one's files are only reached through.
class BrokenContent : public Battle, public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(BrokenContent, IsLoggedAndTheBattleGoesOnWithoutIt)
{
    for (const bool missing : {true, false}) {
        // Ships, log and buffers of the last round go first. Otherwise a complaint about a missing
        // file could pass for one about the empty file that takes its place.
        Clear();
        log.Clear();
        renderer.ReleaseStaticBuffers();
        for (const std::string& name : GetParam()) {
            if (missing)
                sandbox.Remove("Korvel/Objects/" + name + ".adf");
            else
                sandbox.Write("Korvel/Objects/" + name + ".adf", "object=empty\n");
        }
        const std::vector<CKShip*> ships = LaunchOneOfEach();
        Add<CKExplosionPool>();
        // Checked before any fighting, so each file has to be read, and complained about, by the
        // time the ships and the pool are made.
        for (const std::string& name : GetParam())
            EXPECT_TRUE(log.Contains(name + ".adf")) << name << (missing ? " missing" : " empty");
        // Two hundred frames include pauses of no time but end before the first long step, at
        // frame 499.
        Fight(200, ships);
        Finish(ships);
        EXPECT_EQ(LightsOn(), 0);
    }
}

using Files = std::vector<std::string>;
INSTANTIATE_TEST_SUITE_P(
    Enemies, BrokenContent,
    testing::Values(Files{"fighter1", "fighter2_sh", "burn3_fighter", "met_particles", "fighter11",
                          "destroyer1", "destroyer2_sh", "flagship1", "flagship2_sh", "burn3"},
                    Files{"fighter_smoke", "destroyer_smoke", "appearing2"},
                    Files{"laz2", "fire_laser3", "laz5", "laz6_big", "rocket_tail3", "rocket4"},
                    Files{"fire_reverse", "exp2_bonus", "exp2_2", "lightning", "blast", "destroyer1_gib9",
                          "fire7"},
                    Files{"exp_particles", "exp_smoke2", "exp6", "big_gib12"}));

// A hull that is a single point has no room to scatter the blasts of its death in.
TEST_F(Battle, ShipWithAFlatHullStillDies)
{
    // Has to be written before the launch, which reads it. With no particles to emit, the part has
    // no extent.
    sandbox.Write("Korvel/Objects/destroyer1.adf",
                  "object=particles\n[destroyer]\nemitcount=0\ncollision=1\n");
    CKDestroyer& destroyer = LaunchDestroyer(0, {150, 0, 0});
    Step();
    // Confirms that the hull really is flat, so that the test cannot pass with an ordinary one.
    ASSERT_LT(destroyer.FindPart("destroyer")->GetBoundingBox().GetHalfExtent().y, 0.01f);
    Kill(destroyer);
    Run(2.0f);
    EXPECT_GT(Count("f_exp", "pos"), 0);
    EXPECT_EQ(Count("mission", "number"), 1);
}

} // namespace
