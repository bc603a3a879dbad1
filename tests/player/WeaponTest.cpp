/*
 * Fires the player's weapons in a simulated cockpit and checks the shots, damage and messages that
 * result. A test boards a ship with a laser and a rocket kind, presses keys or posts messages,
 * steps time with Frame or Run, and then reads what is in flight or was posted. EveryKind runs its
 * tests over a table of kinds, whose numbers also explain the counts expected elsewhere. BlankGun
 * tries out the trigger and the malfunctions of CKWeapon without real shots.
 */
#include "Korvel/scene/KSceneGlobals.h"
#include "enemies/KEnemyRockets.h"
#include "enemies/KFighter.h"
#include "player/KWeapon.h"
#include "tests/player/Cockpit.h"

#include <set>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

using Upgrade = WeaponUpgrade::Kind;

class Weapons : public Cockpit {
protected:
    // The shots that appear in that time, each as first seen.
    std::vector<PlayerShot> ShotsDuring(float seconds)
    {
        std::vector<PlayerShot> shots;
        // The comparison is with the frame before, not with every index seen so far, so a shot
        // that takes over the index of one that ended earlier still counts as new.
        std::set<int> before = Flying();
        Run(seconds, [&] {
            for (const PlayerShot& shot : PlayerShot::InFlight())
                if (shot.tag.kind == ShotTag::Kind::Own && !before.contains(shot.tag.index))
                    shots.push_back(shot);
            before = Flying();
        });
        return shots;
    }

    static std::set<int> Flying()
    {
        std::set<int> indices;
        for (const PlayerShot& shot : PlayerShot::InFlight())
            indices.insert(shot.tag.index);
        return indices;
    }

    void PickUp(Upgrade kind)
    {
        WeaponUpgrade{kind}.Post();
        Frame();
    }

    void LockOn(const CKFighter& enemy)
    {
        FrameWith([&] { RocketLock{enemy.Id()}.Post(); });
    }
};

// `volley` counts the shots of all guns together: Laser1 has two guns but one shot a volley, so
// they take turns, while Rocket5 sends three from each of its two.
struct Kind {
    SDL_Scancode key;
    int number;
    int guns;
    int volley;     // shots
    float interval; // seconds
};

// googletest finds this by name and argument type, and PrintToStringParamName makes test names out
// of it. The text must be unique for each row and hold only letters, digits and underscores, as in
// "Laser0".
void PrintTo(const Kind& kind, std::ostream* out)
{
    *out << (kind.key == SDL_SCANCODE_SPACE ? "Laser" : "Rocket") << kind.number;
}

class EveryKind : public Weapons, public testing::WithParamInterface<Kind> {
protected:
    const Kind& kind = GetParam();
    const bool laser = kind.key == kFireKey;

    void Arm(View view)
    {
        ASSERT_EQ(Board(laser ? kind.number : kNone, laser ? kNone : kind.number, view), Status::Ok);
    }
};

constexpr SDL_Scancode kLaser = SDL_SCANCODE_SPACE;
constexpr SDL_Scancode kRocket = SDL_SCANCODE_LCTRL;

INSTANTIATE_TEST_SUITE_P(Weapons, EveryKind,
                         testing::ValuesIn(std::vector<Kind>{{kLaser, 0, 2, 2, 0.2f},
                                                             {kLaser, 1, 2, 1, 0.1f},
                                                             {kLaser, 2, 4, 4, 0.2f},
                                                             {kLaser, 3, 4, 1, 0.05f},
                                                             {kLaser, 4, 4, 2, 0.1f},
                                                             {kLaser, 5, 2, 2, 0.6f},
                                                             {kLaser, 6, 2, 1, 0.3f},
                                                             {kLaser, 7, 4, 4, 0.6f},
                                                             {kLaser, 8, 4, 1, 0.15f},
                                                             {kLaser, 9, 4, 2, 0.3f},
                                                             {kRocket, 0, 2, 2, 0.8f},
                                                             {kRocket, 1, 2, 1, 0.4f},
                                                             {kRocket, 2, 4, 4, 0.8f},
                                                             {kRocket, 3, 4, 1, 0.2f},
                                                             {kRocket, 4, 4, 2, 0.4f},
                                                             {kRocket, 5, 2, 6, 0.8f},
                                                             {kRocket, 6, 2, 3, 0.4f}}),
                         testing::PrintToStringParamName());

TEST_P(EveryKind, FiresAtItsRateFromAllItsGuns)
{
    Arm(View::Inside);
    hands::PressKey(kind.key);
    Frame();

    // The first volley leaves at once, and each later one in the first frame after the interval.
    constexpr int kVolleys = 8;
    // The volley of the key press left in the frame above, so the eight counted here are those
    // that follow. The interval is rounded up to whole frames: with frames of 0.04 s, 0.1 s would
    // become 0.12 s.
    const float period = std::ceil(kind.interval / kFrame) * kFrame;
    const std::vector<PlayerShot> shots = ShotsDuring(period * kVolleys);
    EXPECT_EQ(std::ssize(shots), kVolleys * kind.volley);

    // Tells the guns apart by the sign of y and, where there are four, of z. Laser3 fires 8 * 1
    // shots from 4 guns, which makes 2 for each corner. Together with the total checked above,
    // equal shares also prove that no gun was silent.
    std::map<std::pair<bool, bool>, int> byCorner;
    for (const PlayerShot& shot : shots)
        ++byCorner[{shot.origin.y > 0.0f, kind.guns == 4 && shot.origin.z > 0.0f}];
    EXPECT_THAT(byCorner, testing::Each(testing::Pair(testing::_, kVolleys * kind.volley / kind.guns)));

    hands::ReleaseKey(kind.key);
    Run(10.0f);
    EXPECT_THAT(Flying(), IsEmpty());
}

TEST_P(EveryKind, HitsWhatItIsAimedAtInBothViews)
{
    for (const View view : {View::Inside, View::Behind}) {
        Arm(view);
        const CKFighter& enemy = PlaceEnemy(renderer.viewDirection * 60.0f);
        int lights = 0;
        hands::PressKey(kind.key);
        Run(2.0f, [&] { lights = std::max(lights, LightsInUse()); });
        hands::ReleaseKey(kind.key);
        EXPECT_LT(enemy.hull, enemy.hullMax - 1.5f);
        EXPECT_GT(lights, 0);

        enemies.clear();
        fighterList.clear();
        Run(5.0f);
        EXPECT_EQ(LightsInUse(), 0);
    }
}

TEST_F(Weapons, TheRateBonusDoublesTheRateAndLongRangeHalvesIt)
{
    Board(0, kNone);
    hands::PressKey(kFireKey);
    // Laser kind 0 fires 2 shots every 0.2 s, which makes 20 in 2 s. The bonus brings this to 40,
    // and the zoom key halves the raised rate back to 20. The later counts have some slack, as
    // volleys need not line up with the start of the period.
    EXPECT_EQ(ShotsDuring(2.0f).size(), 20u);
    PickUp(Upgrade::Rate);
    EXPECT_THAT(FreshText(kHudChannel), Contains("laser_rate on"));
    EXPECT_THAT(FreshText(kHudChannel), testing::Not(Contains("rocket_rate on")));
    EXPECT_NEAR(ShotsDuring(2.0f).size(), 40, 2);
    Tap(kZoomKey);
    EXPECT_NEAR(ShotsDuring(2.0f).size(), 20, 2);

    float farthest = 0.0f;
    Run(1.0f, [&] {
        for (const PlayerShot& shot : PlayerShot::InFlight())
            farthest = std::max(farthest, Length(shot.origin));
    });
    EXPECT_NEAR(farthest, 400.0f, 2.0f);
}

TEST_F(Weapons, BonusesLeadUpEachLineAndTheHudHearsTheLevel)
{
    struct Line {
        Upgrade bonus;
        std::string name;
        std::vector<int> kinds;
    };
    const Line lines[] = {{Upgrade::Laser1, "laser1", {1, 0, 3, 4, 2}},
                          {Upgrade::Laser2, "laser2", {6, 5, 8, 9, 7}},
                          {Upgrade::Rocket1, "rocket1", {1, 0, 3, 4, 2}},
                          {Upgrade::Rocket2, "rocket2", {6, 5}}};
    // The ship is boarded once, so each line starts from the guns the line before has left. The
    // first bonus of another line gives its level 1, even to this laser of kind 9, which is level
    // 4 of laser2.
    Board(9, kNone);
    const CKWeaponSystem& system = *camera->WeaponSystem();
    for (const Line& line : lines) {
        // One more than the line has levels: the top one stays.
        for (size_t step = 0; step <= line.kinds.size(); ++step) {
            // For rocket2 the steps 0, 1 and 2 give the levels 1, 2 and 2, and so the kinds 6, 5
            // and 5.
            const size_t level = std::min(step + 1, line.kinds.size());
            WeaponUpgrade{line.bonus}.Post(); // two in one frame count as one
            PickUp(line.bonus);
            EXPECT_EQ(line.name.starts_with("laser") ? system.LaserKind() : system.RocketKind(),
                      line.kinds[level - 1]);

            FrameWith([] { kWeaponInfoWanted.Post(); });
            EXPECT_THAT(BusText("weapon_upgrade"), Contains(line.name + " " + std::to_string(level)));
        }
    }
}

TEST_F(Weapons, NewGunsSlideOutBeforeTheyFireAndLoseTheOldOnesBonuses)
{
    Board(0, 0);
    PickUp(Upgrade::Rate);
    PickUp(Upgrade::Targeting);
    EXPECT_TRUE(kTargetingOn.Posted());

    hands::PressKey(kFireKey);
    WeaponUpgrade{Upgrade::Rocket2}.Post();
    PickUp(Upgrade::Laser2);
    EXPECT_THAT(FreshText(kHudChannel), IsSupersetOf({"laser_rate off", "rocket_rate off", "targeting off"}));
    EXPECT_FALSE(LaserAimRay::Posted().Any());
    EXPECT_THAT(ShotsDuring(0.2f), IsEmpty());

    Run(0.5f);
    EXPECT_FALSE(kTargetingOn.Posted());
    EXPECT_EQ(settings.laserRange, 1500.0f);
    // The first level of laser2 is kind 6, with one shot every 0.3 s, hence 10 in 3 s. If the rate
    // bonus had survived, there would be about 20.
    const std::vector<PlayerShot> shots = ShotsDuring(3.0f);
    EXPECT_NEAR(shots.size(), 10, 1);
    EXPECT_THAT(shots, testing::Each(testing::Field(&PlayerShot::weaponId, kBeamWeapon)));
}

TEST_F(Weapons, AKeyReleasedDuringAPauseStopsTheFire)
{
    Board(0, kNone);
    hands::PressMouse();
    EXPECT_FALSE(ShotsDuring(0.5f).empty());

    // The mouse button goes up and the key goes down while the game is paused. The release has to
    // be noticed, and the key, though still held afterwards, must not start the fire.
    timeScale = 0.0f;
    settings.gamePlaying = false;
    hands::ReleaseMouse();
    Frame();
    hands::PressKey(kFireKey);
    Frame();
    timeScale = 1.0f;
    settings.gamePlaying = true;
    EXPECT_THAT(ShotsDuring(0.5f), IsEmpty());
}

// Two guns with nothing to launch, which are ready again in every frame.
class BlankGun final : public CKWeapon {
public:
    // Init runs here and not in the base constructor, because virtual calls made while the base is
    // being built do not reach the overrides below. googletest's ASSERT macros cannot be used in a
    // constructor, hence EXPECT_EQ.
    explicit BlankGun(Trigger trigger) : CKWeapon(kRack, "fire", trigger)
    {
        EXPECT_EQ(Init(), Status::Ok);
        TakeUp({.guns = 2, .gunsPerVolley = 2, .interval = 0.0f}, true);
    }

    int volleys = 0;

private:
    static constexpr RackKind kRack{"gun.adf", "gun_sh.adf", 1.0f, {}, {}};

    Status Build() override { return Status::Ok; }
    void FlyShots(float) override {}
    std::optional<int> FindFreeSlots(int) const override { return 0; }
    void Launch(int, const Vec3&) override {}
    void OnGunFired(int) override {}
    void OnVolley(bool) override { ++volleys; }
    void PostAim() override {}
    void ShowShots(float) override {}
};

TEST_F(Weapons, ASingleShotTriggerFiresOnceForEachPress)
{
    struct Step {
        std::string key;
        int single; // volleys so far
        bool heldFires;
    };
    // "1" is the key down and "0" the key up. "01", up and down again within one command, is not a
    // new press, so the single trigger stays at 1 volley; after a "0" by itself, the next "1"
    // makes it 2.
    const Step steps[] = {{"1", 1, true}, {"1", 1, true}, {"01", 1, true}, {"0", 1, false}, {"1", 2, true}};
    BlankGun single(CKWeapon::Trigger::SingleShot);
    BlankGun held(CKWeapon::Trigger::Hold);
    for (const Step& step : steps) {
        SCOPED_TRACE(&step - steps);
        commandManager.Post("keyboard", "fire", step.key, 0);
        for (int frame = 0; frame < 4; ++frame) {
            // Cleared before each frame, so after the loop it holds the volleys of the last frame
            // only: one if the trigger is held, since a gun without an interval fires once an
            // Update.
            held.volleys = 0;
            single.Update(kFrame);
            held.Update(kFrame);
            renderer.RenderFrame();
            commandManager.Tick();
        }
        EXPECT_EQ(single.volleys, step.single);
        EXPECT_EQ(held.volleys == 1, step.heldFires);
    }
}

TEST_F(Weapons, AQuietRepairMendsTheGunsWithoutAWord)
{
    BlankGun gun(CKWeapon::Trigger::Hold);
    // Each gun reports its damage once, however many hits follow, which gives 2 messages a round.
    // The second round adds 2 more only if the repair between them worked, and any message about a
    // repair would break the match.
    for (int round = 0; round < 2; ++round) {
        for (int hit = 0; hit < 40; ++hit)
            gun.SetMalfunction(true, true);
        gun.SetMalfunction(false, true);
    }
    EXPECT_THAT(FreshText(kHudChannel), testing::AllOf(testing::SizeIs(4), testing::Each("small_message 2")));
}

TEST_F(Weapons, BrokenGunsJamTwoTimesInThreeUntilTheyAreRepaired)
{
    Board(0, kNone);
    for (int hit = 0; hit < 40; ++hit)
        camera->WeaponSystem()->SetWeaponsBroken(true);
    EXPECT_EQ(std::ranges::count(FreshText(kHudChannel), "small_message 2"), 2);

    hands::PressKey(kFireKey);
    // Whole guns would fire 300 shots in 30 s, at 2 every 0.2 s. With two in three jammed about
    // 100 are left, and the wide margin allows for jams that do not fall evenly.
    EXPECT_NEAR(ShotsDuring(30.0f).size(), 100, 25);

    BonusEffect{BonusEffect::Kind::Repair}.Post();
    Frame();
    EXPECT_EQ(std::ranges::count(FreshText(kHudChannel), "small_message 3"), 1);
    EXPECT_NEAR(ShotsDuring(3.0f).size(), 30, 2);
}

TEST_F(Weapons, ALockSendsOneRoundOfHomingRocketsToAShipOffToTheSide)
{
    constexpr int kRocketsPerLock[] = {2, 2, 4, 4, 4, 6, 6};
    for (int kind = 0; kind < 7; ++kind) {
        SCOPED_TRACE(kind);
        Board(kNone, kind);
        const CKFighter& enemy = PlaceEnemy({-200.0f, 90.0f, 40.0f});
        PickUp(Upgrade::Targeting);
        LockOn(enemy);

        hands::PressKey(kRocketKey);
        // Long enough for each gun to have its turn, and too short for a second round. Kind 3
        // fires at 0, 0.2, 0.4 and 0.6 s and kind 1 at 0 and 0.4 s, while every kind has a volley
        // due at 0.8 s.
        Run(0.75f);
        hands::ReleaseKey(kRocketKey);
        EXPECT_EQ(enemy.lockCount, kRocketsPerLock[kind]);
        Run(6.0f);
        EXPECT_EQ(enemy.hullMax - enemy.hull, kRocketsPerLock[kind]);
        EXPECT_EQ(enemy.lockCount, 0);

        // The round has used up the lock, so this shot flies without a target and is not added to
        // the count.
        Tap(kRocketKey);
        Run(0.1f);
        EXPECT_FALSE(Flying().empty());
        EXPECT_EQ(enemy.lockCount, 0);
    }
}

TEST_F(Weapons, ALockNeedsTheBonusAndEndsWithItsShip)
{
    Board(kNone, 3);
    CKFighter& enemy = PlaceEnemy({-300.0f, 90.0f, 0.0f});
    LockOn(enemy);
    Tap(kRocketKey);
    Run(0.5f);
    EXPECT_EQ(enemy.lockCount, 0);

    PickUp(Upgrade::Targeting);
    LockOn(enemy);
    Tap(kRocketKey);
    Run(0.5f);
    // Rocket 0 left without a target and 100 with one, as homing rockets are numbered from 100.
    // When the ship goes, only the homing one ends.
    EXPECT_THAT(Flying(), ElementsAre(0, 100));

    fighterList.clear();
    enemies.clear();
    Frame();
    EXPECT_TRUE(kRocketsSent.Posted());
    EXPECT_THAT(FreshText("sound_casher"), Contains(testing::StartsWith("enemy_rocket_exp")));
    EXPECT_THAT(Flying(), ElementsAre(0));
}

TEST_F(Weapons, ASwarmLeavesFlyingRocketsAloneWhenTheFirstOfTheirGroupHaveEnded)
{
    settings.tails = false;
    Board(kNone, 5);
    const CKFighter& enemy = PlaceEnemy({-500.0f, 0.0f, 0.0f});
    PickUp(Upgrade::Targeting);
    for (int round = 0; round < 2; ++round) {
        LockOn(enemy);
        Tap(kRocketKey);
        Run(0.5f);
        // Two of the first six rockets, 100 to 105, end early. The next six must not disturb those
        // still flying: they get 106 to 111 and leave the two free indices alone, so 12 - 2 = 10
        // stay locked on.
        if (round == 0)
            for (const int index : {100, 101})
                ShotHit{kRocketWeapon, {index}, std::nullopt}.Post();
        Run(0.5f);
    }
    EXPECT_THAT(Flying(), ElementsAre(102, 103, 104, 105, 106, 107, 108, 109, 110, 111));
    EXPECT_EQ(enemy.lockCount, 10);
}

TEST_F(Weapons, BoltsBeamsAndRocketsShootDownEnemyRocketsAndNothingElse)
{
    struct Case {
        int laser;
        int rocket;
        Vec3 point; // in the way of the first gun to fire
    };
    const Case cases[] = {{1, kNone, {-30.0f, -0.9f, -0.5f}},
                          {6, kNone, {-30.0f, -0.9f, -0.5f}},
                          {kNone, 1, {-30.0f, 0.5f, -0.75f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        Board(c.laser, c.rocket);
        Tap(c.rocket == kNone ? kFireKey : kRocketKey);

        CKEnemyRockets incoming(0);
        ASSERT_EQ(incoming.Init(), Status::Ok);
        incoming.Fire(c.point - Vec3(90.0f, 0.0f, 0.0f), c.point);

        int score = 0;
        Run(3.0f, [&] {
            incoming.Update(kFrame);
            score += std::ranges::count(FreshText(kHudChannel), "score 5");
            ASSERT_FALSE(HullDamage::Posted().Any());

            // On the way there: a bolt in the line of fire and a rocket beside it.
            const Vec3 aside = c.point + Vec3(0.0f, 0.0f, 3.0f);
            EnemyShot{c.point, c.point, 1.0f, 9001, EnemyShotKind::Bolt}.Post();
            EnemyShot{aside, aside, 1.0f, 9002, EnemyShotKind::Rocket}.Post();
        });
        EXPECT_EQ(score, 1);
        EXPECT_THAT(Flying(), IsEmpty());
    }
}

TEST_F(Weapons, LaunchersAimAlongTheViewFromBehind)
{
    Board(kNone, 2, View::Behind);
    const auto rays = Collect(RocketAimRay::Posted());
    ASSERT_EQ(rays.size(), 4u);
    // The dot product of two unit vectors is 1 when they are parallel; a tolerance of 1e-4 allows
    // about 0.8 degrees.
    for (const RocketAimRay& ray : rays)
        EXPECT_NEAR(Dot(ray.direction, Normalize(Vec3(-16.0f, 0.0f, -11.25f))), 1.0f, 1e-4f);
}

TEST_F(Weapons, AGunInFrontOfTheSunHidesIt)
{
    Board(0, kNone);
    const Vec3 barrel = Collect(LaserAimRay::Posted()).at(0).origin - Vec3(0.7f, 0.0f, 0.0f);
    const auto hides = [&](const Vec3& direction) {
        Run(0.1f);
        SunRay{Vec3(0.0f), Normalize(direction), 500.0f}.Post();
        Frame();
        return kSunHidden.Posted();
    };
    EXPECT_TRUE(hides(barrel));
    EXPECT_FALSE(hides({-1.0f, 0.0f, 0.0f}));
}

TEST_F(Weapons, RocketsLeaveNothingBehindEvenAfterALongFrame)
{
    settings.rocket = true;
    Board(kNone, 5);
    const size_t atRest = renderer.Submissions().size();
    const CKFighter& enemy = PlaceEnemy({-300.0f, 0.0f, 0.0f});
    PickUp(Upgrade::Targeting);
    LockOn(enemy);
    hands::PressKey(kRocketKey);
    Run(2.0f);
    hands::ReleaseKey(kRocketKey);
    // The lock guides the first volley; the later ones, at about 0.8 and 1.6 s, are plain rockets,
    // numbered from 0. One of these is ended by a hit, so the long frame comes just after an
    // impact.
    ShotHit{kRocketWeapon, {0}, std::nullopt}.Post();
    Frame();
    Frame(3.0f);

    fighterList.clear();
    enemies.clear();
    Run(25.0f);
    EXPECT_EQ(renderer.Submissions().size(), atRest);
}

} // namespace
