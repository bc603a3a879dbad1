/*
 * Stages ships, shots and explosions in front of a real display and saves pictures of chosen
 * moments. A test launches its subjects, runs the battle up to the moment, aims the camera with
 * Look and calls Shot, which advances one frame, renders and saves. The automatic checks are
 * coarse: enough lit pixels in each picture, and no complaints in the log at the end. Whether a
 * picture looks right is left to the viewer.
 */
#include "Korvel/render/KGraphics.h"
#include "enemies/KEnemyBeamLasers.h"
#include "enemies/KEnemyLasers.h"
#include "enemies/KEnemyRockets.h"
#include "tests/enemies/Battlefield.h"
#include "tests/support/Display.h"

namespace {

// Takes a picture of each class in action, and leaves it in the gallery for people to judge.
class EnemyGallery : public Battlefield {
protected:
    EnemyGallery()
    {
        // The rocket setting gives rockets smoke and a short streak in place of a long streak.
        settings.smoke = settings.gibs = settings.rocket = true;
        display.DropFrames(true);
        renderer.SetAmbientLight(0xFF303038);
        renderer.SetMainLight(Normalize(Vec3(0.6f, 0.4f, -0.7f)), Vec3(1.0f));
    }

    ~EnemyGallery() override
    {
        EXPECT_THAT(log.Complaints(), testing::IsEmpty());
        // This runs while display still exists. Being a member of the derived class, display is
        // destroyed after this body but before anything that Battlefield holds.
        Clear();
    }

    void Shot(const std::string& name)
    {
        Step();
        const Screenshot picture = display.Render();
        picture.SaveToGallery("enemies-" + name);
        // Catches a black or nearly black picture: 500 pixels are about 0.1 percent of the 480,000
        // in an 800 by 600 frame.
        EXPECT_GT(picture.CountLit(40), 500) << name;
    }

    void ShotOf(const CKShip& ship, const Vec3& offset, const std::string& name)
    {
        // The offset is added in world axes and does not turn with the ship. The position is read
        // before Shot steps the battle, so the ship is one frame further on in the picture.
        Look(ship.position + offset, ship.position);
        Shot(name);
    }

    Display display{800, 600};
};

TEST_F(EnemyGallery, Fighters)
{
    for (int type = 0; type < CKFighter::kTypeCount; ++type) {
        Clear();
        CKFighter& fighter = LaunchFighter(type, {140, 0, 0});
        Run(type == 2 || type == 3 || type == 7 ? 3.0f : 3.15f);
        ShotOf(fighter, {-6, -13, 7}, fighter.name + std::to_string(type + 1));
    }
}

TEST_F(EnemyGallery, ShipsUnderFire)
{
    Add<CKExplosionPool>();
    const auto damage = [&](CKShip& ship, const Vec3& offset) {
        // The wait matters for the flagship, which cannot be hit while it is still warping in.
        Run(2.5f);
        Shoot(ship, 0.1f);
        Run(0.1f);
        ShotOf(ship, offset, ship.name + "-shield");
        ship.shield = 0.0f;
        Run(0.2f, [&] { Shoot(ship, ship.hullMax / 16); });
        Run(2.2f);
        ShotOf(ship, offset, ship.name + "-burning");
        Kill(ship);
        // The camera is set once, from twice the distance, and stays put for the four pictures of
        // the death.
        Look(ship.position + offset * 2.0f, ship.position);
        for (const char* moment : {"1", "2", "3", "4"}) {
            Run(ship.name == "fighter" ? 0.25f : 0.9f);
            Shot(ship.name + "-death" + moment);
        }
        // Nothing calls Clear between the ships, so this wait lets the wreck and its explosions
        // finish before the next launch.
        Run(25.0f);
    };
    damage(LaunchFighter(2, {250, 0, 0}), {4, -13, 7});
    damage(LaunchDestroyer(6, {200, 0, 0}), {-20, -40, 22});

    CKFlagship& flagship = LaunchFlagship(0, {-250, 200, 0});
    Look(kOrigin, flagship.position);
    Run(0.6f);
    Shot("flagship-warp");
    damage(flagship, {150, -240, 110});
}

TEST_F(EnemyGallery, Shots)
{
    std::vector<CKEnemyProjectile*> shots;
    for (const int kind : {0, 1, 2})
        shots.push_back(&Add<CKEnemyLasers>(kind));
    for (const int kind : {0, 1, 2})
        shots.push_back(&Add<CKEnemyBeamLasers>(kind));
    for (const int kind : {0, 1})
        shots.push_back(&Add<CKEnemyRockets>(kind));

    // Cease has to come first. Stopped shots are idle again within 2 s, so after the 3 s below all
    // eight start from their muzzles. A bolt that is still flying would merely be aimed anew and
    // keep its place.
    for (const auto answer : {EnemyShotReply::Answer::Cease, EnemyShotReply::Answer::Reverse}) {
        float height = 14.0f;
        for (CKEnemyProjectile* shot : shots) {
            shot->Fire({30, -18, height}, {30, 100, height});
            // Puts the eight shots in separate rows, from 14 down to -14.
            height -= 4.0f;
        }
        Run(0.15f);
        Shot("shots-flying");
        for (const EnemyShot& shot : EnemyShot::InFlight())
            EnemyShotReply{answer, shot.kind, shot.id, {30, 6, shot.from.z}}.Post();
        Run(0.15f);
        Shot(answer == EnemyShotReply::Answer::Cease ? "shots-stopped" : "shots-reflected");
        Run(3.0f);
    }
}

TEST_F(EnemyGallery, PlanetStrikesAndSmallBursts)
{
    LaunchFlagship(2, {330, 200, 60});
    Add<CKExplosionPool>();
    Look(kOrigin, {410, 80, 0});
    Run(23.5f);
    Shot("bombardment");
    Run(1.7f);
    Shot("planet-strike");

    // Turns the camera away from the bombardment, so that the two bursts, 50 units ahead and 40
    // apart, have the view to themselves.
    Look(kOrigin, {0, -1, 0});
    SmallExplosion{kBonusBurstPool, {25, -50, 0}}.Post();
    SmallExplosion{kMeteorShatterPool, {-15, -50, 0}}.Post();
    Run(0.1f);
    Shot("bonus-and-meteor");
    Run(1.2f);
    Shot("meteor-stones");
}

} // namespace
