/*
 * Steers a boarded ship with simulated mouse, joystick and keys, runs frames, and checks where the
 * ship, the camera, the guns and the listener end up. Input is given first and takes effect in the
 * frames that follow, so each check comes after a run of them. Settings, time scale, renderer and
 * message bus are shared with the game code, which is why many cases set or restore them before
 * boarding again. The last case does without the cockpit and drives the ship's view directly.
 */
#include "Korvel/audio/KAudio.h"
#include "Korvel/scene/KSceneGlobals.h"
#include "Korvel/scene/KVolumeClouds.h"
#include "enemies/KFighter.h"
#include "platform/Window.h"
#include "player/KShipView.h"
#include "player/KSteering.h"
#include "tests/player/Cockpit.h"
#include "tests/support/Ears.h"

#include <cmath>

using testing::Contains;
using testing::IsEmpty;

namespace {

// The ship is boarded facing down the negative x axis, which reads as a turn of zero; a nose swung
// towards negative y counts as right, one raised towards positive z as up.
class Flight : public Cockpit {
protected:
    // How far the ship has turned since it was boarded: to the right, and up.
    static Vec2 Turned() { return {std::atan2(-playerLookAt.y, -playerLookAt.x), std::asin(playerLookAt.z)}; }

    // Steers, and checks that a far star which was in the middle of the screen has slid the other way.
    void ExpectTurn(const std::function<void()>& steer, const Vec2& expected)
    {
        // Must be taken before steering: the star marks the old middle of the screen, 800 units
        // off, so that the camera's own offset from the ship hardly matters.
        const Vec3 star = renderer.eye + renderer.viewDirection * 800.0f;
        steer();
        EXPECT_NEAR(Turned().x, expected.x, 0.01f);
        EXPECT_NEAR(Turned().y, expected.y, 0.01f);

        const Vec2 slide = Vec2(renderer.ProjectToScreen(star)) - Vec2(512.0f, 384.0f);
        // Turning right slides the star left, so x is negated; turning up slides it down, where
        // screen y grows, so y is kept. A dot product of 0.9 allows about 26 degrees between the
        // directions.
        EXPECT_GT(Dot(Normalize(Vec2(-slide.x, slide.y)), Normalize(expected)), 0.9f);
    }
};

TEST_F(Flight, TheShipTurnsWithTheMouseInBothSchemesAndViews)
{
    struct Case {
        bool simple;
        bool invert;
        bool zoomed;
        glm::ivec2 mouse;
        Vec2 turn; // after a quarter of a second
    };
    // The simple scheme turns by the distance moved: 40 pixels give 0.3 rad. The other turns at a
    // rate set by the offset from the middle: 256 of 512 pixels across, or 192 of 384 down, give
    // 0.444 rad in a quarter second, and half that offset gives 0.222. Zooming halves the turn in
    // both.
    const Case cases[] = {
        {true, false, false, {40, 0}, {0.3f, 0.0f}},      {true, false, false, {0, -40}, {0.0f, 0.3f}},
        {true, true, false, {0, -40}, {0.0f, -0.3f}},     {true, false, true, {-40, 0}, {-0.15f, 0.0f}},
        {false, false, false, {256, 0}, {0.444f, 0.0f}},  {false, false, false, {0, -96}, {0.0f, 0.222f}},
        {false, true, false, {0, -192}, {0.0f, -0.444f}}, {false, false, true, {-256, 0}, {-0.222f, 0.0f}},
    };
    for (const View view : {View::Inside, View::Behind}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "view " << int(view) << ", case " << &c - cases);
            settings.simpleControls = c.simple;
            settings.invert = c.invert;
            Board(kNone, kNone, view);
            if (c.zoomed)
                Tap(kZoomKey);
            ExpectTurn(
                [&] {
                    hands::MoveMouse(c.mouse);
                    Run(0.25f);
                },
                c.turn);
            // Mouse moves are relative, so the opposite move brings it back, and the frame uses
            // that up before the next case boards.
            hands::MoveMouse(-c.mouse);
            Frame();
        }
    }
}

TEST_F(Flight, AJoystickSteersByRateInBothSchemesAndViews)
{
    // The stick is there before input is set up again, so that Init can find it.
    hands::VirtualJoystick stick;
    input.Init(window->events.input);
    for (const View view : {View::Inside, View::Behind}) {
        for (const bool simple : {true, false}) {
            for (const Vec2 tilt : {Vec2(1.0f, 0.0f), Vec2(0.0f, 1.0f)}) {
                settings.simpleControls = simple;
                stick.Tilt({0.0f, 0.0f});
                Board(kNone, kNone, view);
                stick.Tilt(tilt);
                ExpectTurn([&] { Run(0.25f); }, tilt * 0.444f);
            }
        }
    }
}

TEST_F(Flight, APauseStopsTheShipButSlowMotionDoesNot)
{
    Board(kNone, kNone);
    timeScale = 0.0f;
    hands::MoveMouse({128, 0});
    Run(0.25f);
    EXPECT_EQ(Turned(), Vec2(0.0f));

    // The 128 pixels moved during the pause still count as an offset here, a quarter of the half
    // width. They give 0.222 rad in 0.25 real seconds, although the world runs at a quarter of its
    // pace.
    settings.simpleControls = false;
    timeScale = 0.25f;
    Run(0.25f);
    EXPECT_NEAR(Turned().x, 0.222f, 0.001f);

    // What the mouse did in a menu does not carry over.
    hands::MoveMouse({100, 0});
    // Drops the old offset as well as the new move; otherwise the ship would go on turning during
    // the next quarter second.
    kFirstFrame.Post();
    Run(0.25f);
    EXPECT_NEAR(Turned().x, 0.222f, 0.001f);
}

TEST_F(Flight, TheViewKeysStepInAndOut)
{
    struct Step {
        SDL_Scancode key;
        bool behind;
        float viewRange;
    };
    // Each step starts from the state the one before it left, so their order matters. The closer
    // key goes from behind to inside and then to the long range, where it stops; the back key
    // undoes this one stage at a time. The zoom key changes the range alone.
    const Step steps[] = {{kBackKey, true, 200},    {kCloserKey, false, 200}, {kCloserKey, false, 400},
                          {kCloserKey, false, 400}, {kBackKey, false, 200},   {kBackKey, true, 200},
                          {kZoomKey, true, 400},    {kCloserKey, false, 400}, {kZoomKey, false, 200}};
    Board(0, 0, View::Behind);
    for (const Step& step : steps) {
        SCOPED_TRACE(&step - steps);
        // Worked out before the tap, which changes the setting.
        const bool zooms = settings.viewRange != step.viewRange;
        Tap(step.key);
        EXPECT_EQ(kViewRangeChanged.Posted(), zooms);
        EXPECT_EQ(settings.viewRange, step.viewRange);
        Run(1.0f);
        EXPECT_NEAR(Length(renderer.eye - (step.behind ? Vec3(7.5f, 0.0f, 11.25f) : Vec3(0.0f))), 0.0f,
                    0.05f);
        EXPECT_THAT(FreshText(kHudChannel),
                    Contains(testing::StartsWith(step.behind ? "target_pos 512.000000,409.6"
                                                             : "target_pos 512.000000,384.0")));
    }
}

TEST_F(Flight, LongFramesThrowNeitherTheViewNorTheGunsAbout)
{
    Board(2, 2, View::Behind);
    for (int frame = 0; frame < 12; ++frame) {
        // The guns are swapped while the mouse is still turning the ship, which it does up to
        // frame 5.
        if (frame == 4)
            WeaponUpgrade{WeaponUpgrade::Kind::Laser2}.Post();
        hands::MoveMouse({frame < 6 ? 60 : 0, 0});
        Frame(3.0f);
        // The resting distance of the view from behind: 7.5 back and 11.25 up make 13.52.
        EXPECT_NEAR(Length(renderer.eye), 13.52f, 0.01f);
    }
    const auto guns = Collect(LaserAimRay::Posted());
    ASSERT_EQ(guns.size(), 2u);
    EXPECT_LT(Length(guns[0].origin), 1.2f);
    EXPECT_LT(Length(Collect(RocketAimRay::Posted()).at(3).origin), 1.2f);
}

TEST_F(Flight, TheCloudsAreSortedForTheShipNotForTheMenuThatCameBefore)
{
    // The menu's camera was last far off, beyond the one cloud of this sky.
    CKCamera menu;
    menu.eye = {-370.0f, 1120.0f, -510.0f};
    menu.lookAt = menu.eye + Vec3(-1.0f, 0.0f, 0.0f);
    renderer.SetCamera(menu, false);
    constexpr int kCloudySky = 10;
    ASSERT_EQ(Board(kNone, kNone, View::Inside, kCloudySky), Status::Ok);

    CKVolumeClouds* cloud = nullptr;
    for (const CKMesh* part : renderer.Submissions())
        if (const auto* found = dynamic_cast<const CKVolumeClouds*>(part))
            cloud = const_cast<CKVolumeClouds*>(found);
    ASSERT_NE(cloud, nullptr);
    const auto corners = [&] {
        std::vector<Vec3> positions;
        for (const MeshVertex& vertex : cloud->GetVertices())
            positions.push_back(vertex.position);
        return positions;
    };
    const std::vector<Vec3> drawn = corners();
    // Two empty lists would be equal and prove nothing.
    ASSERT_FALSE(drawn.empty());
    // Sorts again from the ship's camera. If the cloud was already sorted for it when drawn, no
    // corner changes place.
    cloud->SortPuffs();
    EXPECT_EQ(corners(), drawn);
}

TEST_F(Flight, TheFlyByFollowsEightFightersThatHoldTheirFire)
{
    settings.viewRange = 400.0f;
    camera = std::make_unique<CKSpaceCamera>(0);
    ASSERT_EQ(camera->Load(CKSpaceCamera::Scene::FlyBy), Status::Ok);
    EXPECT_EQ(settings.viewRange, 200.0f);
    ASSERT_GE(fighterList.size(), 8u);
    // The fly-by's eight are the last in the list, the leader first among them. The size check
    // above keeps this unsigned subtraction from wrapping round.
    const CKGameObject& leader = *fighterList[fighterList.size() - 8];

    const Vec3 start = leader.position;
    float farthest = 0.0f;
    Run(20.0f, [&] {
        ASSERT_FALSE(EnemyShot::InFlight().Any());
        ASSERT_LT(Length(renderer.eye - leader.position), 45.0f);
        farthest = std::max(farthest, Length(leader.position - start));
    });
    EXPECT_GT(farthest, 50.0f);

    Frame(30.0f);
    EXPECT_LT(Length(renderer.lookAt - renderer.eye), 1.01f);
    camera.reset();
    EXPECT_THAT(fighterList, IsEmpty());
}

TEST_F(Flight, AMissingModelCostsOnlyWhatItIsPartOf)
{
    struct Case {
        std::string file;
        bool bolts;
        bool rockets;
    };
    const Case cases[] = {{"laz.adf", false, true},       {"gun_sh.adf", false, true},
                          {"burn24.adf", false, true},    {"rocket_tail.adf", true, false},
                          {"fire6.adf", true, false},     {"hud2_sh.adf", true, true},
                          {"player.a3d", true, true},     {"force.adf", true, true},
                          {"forcefield.adf", true, true}, {"iskry2.adf", true, true}};
    settings.sparks = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = "Korvel/Objects/" + c.file;
        const std::string bytes = sandbox.Read(path);
        sandbox.Remove(path);
        // Leaving and shutting the renderer down lets go of what earlier cases loaded, so that the
        // removed file is really missed.
        Leave();
        renderer.Shutdown();
        log.Clear();

        EXPECT_EQ(Board(0, 0, View::Behind), Status::Fail);
        EXPECT_TRUE(log.Contains(c.file));
        // A hit, a field and the three keys call on the models that may be missing, so that each
        // loss is met in use and not just at loading.
        EnemyShot{{-5.0f, 0.0f, 0.0f}, Vec3(0.0f), 1.0f, 1, EnemyShotKind::Bolt}.Post();
        BonusEffect{BonusEffect::Kind::Field, 0}.Post();
        for (const SDL_Scancode key : {kFireKey, kRocketKey, kShieldKey})
            Tap(key);
        Run(0.1f);

        int shots[2] = {};
        for (const PlayerShot& shot : PlayerShot::InFlight())
            ++shots[shot.weaponId];
        EXPECT_EQ(shots[kBoltWeapon], c.bolts ? 2 : 0);
        EXPECT_EQ(shots[kRocketWeapon], c.rockets ? 2 : 0);
        // Put back for the next case. The checks above do not end the test when they fail, so this
        // is still reached.
        sandbox.Write(path, bytes);
    }
}

// A hit rattles the view, but the world must not be heard to swing about with it.
TEST(ShipView, TheListenerTurnsWithTheShipButNotWithTheRattleOfDamage)
{
    Sandbox sandbox;
    sandbox.Write("Korvel/Sounds/tone.wav", MakeToneFile({440.0f}, 1.0f));
    settings = {};
    Ears ears;
    CKSound* ahead = audio.GetSound("tone.wav", SoundMode::Spatial);
    ahead->SetPosition({-10.0f, 0.0f, 0.0f}, Vec3(0.0f));
    ahead->Play(Playback::Loop);
    // The louder ear's level over the quieter one's: about 1 for a sound straight ahead, more as
    // it moves to a side. The first stretch is dropped so that the listener's new direction has
    // taken effect.
    const auto lopsidedness = [&] {
        ears.Listen(0.05f);
        const glm::vec2 levels = ears.Listen(0.1f).Levels();
        EXPECT_GT(levels.x + levels.y, 0.01f);
        return std::max(levels.x, levels.y) / std::min(levels.x, levels.y);
    };

    cockpitView = false;
    CKCamera camera;
    camera.active = true;
    CKShipView view(camera);
    view.damageShake.Start(camera.up);
    // The turn is handed over once. After 0.01 s the rattle is on but the tone must still be
    // nearly central; 0.3 s later, with no further turn given, it must be clearly to one side.
    view.Update({kPi / 2.0f, 0.0f}, 0.01f);
    EXPECT_LT(lopsidedness(), 1.05f);
    view.Update({}, 0.3f); // which outlasts the rattle
    EXPECT_GT(lopsidedness(), 1.2f);
}

} // namespace
