/*
 * Checks that what should be seen does change the picture: a test draws a frame for reference,
 * lets the game do something, draws again and counts the differences. StartDrawing has to come
 * first, as it sets up the renderer and marks its device lost. Picture lifts that mark for a
 * single frame, so the game can run for seconds between pictures without drawing.
 */
#include "enemies/KFighter.h"
#include "platform/GraphicsDevice.h"
#include "tests/player/Cockpit.h"

namespace {

// These leave their pictures in the gallery.
class Looks : public Cockpit {
protected:
    void SetUp() override { settings.rocket = settings.sparks = true; }

    // Only these frames are drawn.
    Screenshot Picture(const std::string& name)
    {
        renderer.Device()->SetLost(false);
        renderer.RenderFrame();
        renderer.Device()->SetLost(true);
        Screenshot picture;
        picture.SaveToGallery("ship-" + name);
        return picture;
    }

    void StartDrawing()
    {
        ASSERT_EQ(renderer.Init(*window), Status::Ok);
        renderer.Device()->SetLost(true);
    }
};

TEST_F(Looks, ShotsShieldsAndDamageShowInBothViews)
{
    StartDrawing();
    for (const View view : {View::Inside, View::Behind}) {
        const std::string name = view == View::Inside ? "cockpit" : "behind";
        SCOPED_TRACE(name);
        ASSERT_EQ(Board(2, 2, view), Status::Ok);
        const Screenshot calm = Picture(name);
        const std::string prefix = name + "-";
        // Each picture is held against the calm one of the same view, not against the one before.
        // An effect therefore has to be over before the next is judged, hence the runs and the
        // second shield tap between them.
        const auto expectChange = [&](const std::string& what) {
            EXPECT_GT(Picture(prefix + what).CountDifferent(calm, 12), 1000) << what;
        };

        EnemyShot{{-5.0f, 0.5f, 0.5f}, {0.0f, 0.5f, 0.5f}, 1.0f, 1, EnemyShotKind::Bolt}.Post();
        Run(0.25f);
        expectChange("hit");
        Run(1.0f);

        Tap(kShieldKey);
        Run(1.0f);
        expectChange("shield");
        Tap(kShieldKey);
        BonusEffect{BonusEffect::Kind::Field, 0}.Post();
        Run(3.0f);
        expectChange("field");
        Frame(20.0f);
        Run(3.0f);

        hands::PressKey(kFireKey);
        hands::PressKey(kRocketKey);
        Run(1.07f);
        expectChange("bolts");

        WeaponUpgrade{WeaponUpgrade::Kind::Laser2}.Post();
        WeaponUpgrade{WeaponUpgrade::Kind::Rocket2}.Post();
        // New guns drop the bonuses of the old ones, so the targeting bonus is posted a frame
        // after the upgrades.
        Frame();
        WeaponUpgrade{WeaponUpgrade::Kind::Targeting}.Post();
        const CKFighter& enemy = PlaceEnemy(renderer.viewDirection * 120.0f + Vec3(0.0f, 50.0f, 20.0f));
        Frame();
        FrameWith([&] { RocketLock{enemy.Id()}.Post(); });
        Run(1.3f);
        expectChange("beams");
        hands::ReleaseKey(kFireKey);
        hands::ReleaseKey(kRocketKey);
    }
    EXPECT_THAT(log.Complaints(), testing::IsEmpty());
}

TEST_F(Looks, TheFlyByMoves)
{
    StartDrawing();
    camera = std::make_unique<CKSpaceCamera>(0);
    ASSERT_EQ(camera->Load(CKSpaceCamera::Scene::FlyBy), Status::Ok);
    Run(3.0f);
    const Screenshot early = Picture("fly-by-early");
    Run(9.0f);
    EXPECT_GT(Picture("fly-by-late").CountDifferent(early, 12), 20000);
    EXPECT_THAT(log.Complaints(), testing::IsEmpty());
}

} // namespace
