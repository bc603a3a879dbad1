#include "Korvel/core/KGlobals.h"
#include "Korvel/messages/KWorldMessages.h"
#include "Korvel/scene/KSceneGlobals.h"
#include "enemies/KEnemyRockets.h"
#include "enemies/KFighter.h"
#include "tests/player/Cockpit.h"

#include <fmt/core.h>

#include <set>

namespace {

// A shot that flies into something hits it, however long the frames are. Each case is flown at several rates
// and measured against the same case at 128 frames a second: the share of the player's shots that do what
// they were fired to do.
//
// The share, and not the count: a gun fires in the first frame after its interval, so in the same time it
// fires a fifth fewer volleys at 20 frames a second than at 128 (every 0.25 s instead of every 0.203 s), and
// that is the weapon's cadence, not its aim.
constexpr std::array kRates{15, 20, 30, 45, 60, 128, 500};
constexpr int kReferenceRate = 128;
constexpr float kTolerance = 0.1f; // of the share at the reference rate

enum class Motion { Still, Crossing, Closing };

struct Target {
    Motion motion;
    float distance; // ahead of the ship, where it starts
};

std::string Name(const Target& target)
{
    constexpr std::array kNames{"still", "crossing", "closing"};
    return fmt::format("{} at {}", kNames[static_cast<size_t>(target.motion)], target.distance);
}

struct Tally {
    int fired = 0;
    float done = 0.0f; // hits, or rockets shot down
    float Share() const { return fired > 0 ? done / static_cast<float>(fired) : 0.0f; }
};

class FrameRates : public Cockpit {
protected:
    static constexpr int kDrone = 8; // flies straight along its `up`, and has no guns
    static constexpr float kClosingSpeed = 40.0f;
    // A crossing target swings to and fro across the line of fire, at a pace that does not keep step with the
    // guns, and long enough for its share of hits to settle.
    static constexpr float kCrossingSpeed = 13.0f;
    static constexpr float kSwing = 7.0f;         // either side of the line
    static constexpr float kLongestFlight = 2.0f; // seconds, of any shot

    static float FiringTime(Motion motion) { return motion == Motion::Crossing ? 60.0f : 4.0f; }

    // A target that takes every hit on its hull, whole, so that the hull counts the hits.
    CKFighter& Place(const Target& target)
    {
        const Vec3 ahead = renderer.viewDirection * target.distance;
        if (target.motion == Motion::Still)
            return PlaceEnemy(ahead);

        CKFighter& drone = *enemies.emplace_back(std::make_unique<CKFighter>(kDrone));
        EXPECT_EQ(drone.Init(), Status::Ok);
        if (target.motion == Motion::Crossing)
            drone.Launch(ahead - Side() * kSwing, ahead + Side() * 1000.0f, CKShip::kNoFleet);
        else
            drone.Launch(ahead, -ahead * 1000.0f, CKShip::kNoFleet);
        drone.hull = drone.hullMax = 1000.0f;
        drone.shield = 0.0f;
        drone.speed = target.motion == Motion::Crossing ? kCrossingSpeed : kClosingSpeed;
        return drone;
    }

    static Vec3 Side() { return Cross(renderer.up, renderer.viewDirection); }

    // Turns a crossing target back at the edge of its swing, as if it had turned there exactly, so that it
    // swings as wide at every rate.
    static void Steer(CKFighter& target, const Target& how)
    {
        if (how.motion != Motion::Crossing)
            return;
        const float offset = Dot(target.position, Side());
        const float beyond = std::abs(offset) - kSwing;
        if (beyond > 0.0f && Dot(target.up, Side()) * offset > 0.0f) {
            target.SetPosition(target.position - Side() * (2.0f * std::copysign(beyond, offset)));
            target.up = -target.up;
        }
    }

    // Counts the shots that appear, by the indices on the bus, which a free slot takes again.
    class ShotCounter {
    public:
        explicit ShotCounter(bool homing) : homing(homing) {}

        void Watch(Tally& tally)
        {
            std::set<int> now;
            for (const PlayerShot& shot : PlayerShot::InFlight())
                if (shot.tag.kind == ShotTag::Kind::Own && (shot.tag.index >= 100) == homing)
                    now.insert(shot.tag.index);
            tally.fired +=
                static_cast<int>(std::ranges::count_if(now, [&](int i) { return !flying.contains(i); }));
            flying = std::move(now);
        }
        bool Idle() const { return flying.empty(); }

    private:
        bool homing;
        std::set<int> flying;
    };

    // Laser kind 0 fires at the target, and then every bolt is let end.
    Tally BoltsAt(const Target& how, int rate)
    {
        Board(0, kNone);
        CKFighter& target = Place(how);
        const float step = 1.0f / static_cast<float>(rate);
        const int firing = static_cast<int>(FiringTime(how.motion) * static_cast<float>(rate));
        ShotCounter bolts(false);
        Tally tally;
        hands::PressKey(kFireKey);
        for (int frame = 0; frame < firing + static_cast<int>(kLongestFlight * static_cast<float>(rate));
             ++frame) {
            if (frame == firing)
                hands::ReleaseKey(kFireKey);
            Steer(target, how);
            Frame(step);
            bolts.Watch(tally);
        }
        EXPECT_TRUE(bolts.Idle());
        tally.done = target.hullMax - target.hull;
        return tally;
    }

    // Rounds of homing rockets, each sent after a new lock, and then every rocket is let end.
    Tally HomingRocketsAt(const Target& how, int rate)
    {
        constexpr int kRounds = 6;
        constexpr float kRoundTime = 0.8f; // seconds
        Board(kNone, 0);
        WeaponUpgrade{WeaponUpgrade::Kind::Targeting}.Post();
        Frame();
        CKFighter& target = Place(how);
        const float step = 1.0f / static_cast<float>(rate);
        const int roundFrames = static_cast<int>(kRoundTime * static_cast<float>(rate));
        ShotCounter rockets(true);
        Tally tally;
        for (int frame = 0; frame < kRounds * roundFrames + static_cast<int>(4.0f * static_cast<float>(rate));
             ++frame) {
            // A lock, then the key held for half the round.
            const bool firing = frame < kRounds * roundFrames;
            const int inRound = frame % roundFrames;
            if (firing && inRound == 1)
                hands::PressKey(kRocketKey);
            else if (inRound == roundFrames / 2)
                hands::ReleaseKey(kRocketKey);
            Steer(target, how);
            if (firing && inRound == 0)
                FrameWith([&] { RocketLock{target.Id()}.Post(); }, step);
            else
                Frame(step);
            rockets.Watch(tally);
        }
        // A rocket that misses circles on, since it turns at a fixed rate, until its target is gone.
        tally.done = target.hullMax - target.hull;
        return tally;
    }

    // Enemy rockets come head on along the line of the first gun, one after another, while laser kind 0
    // fires.
    Tally InterceptionsAt(float distance, int rate)
    {
        Board(0, kNone);
        const float step = 1.0f / static_cast<float>(rate);
        hands::PressKey(kFireKey);
        while (!PlayerShot::InFlight().Any())
            Frame(step);
        const PlayerShot first = *PlayerShot::InFlight().begin();
        const Vec3 line = first.origin - Dot(first.origin, first.direction) * first.direction;

        std::vector<std::unique_ptr<CKEnemyRockets>> rockets;
        for (int i = 0; i < 8; ++i) {
            rockets.push_back(std::make_unique<CKEnemyRockets>(0));
            EXPECT_EQ(rockets.back()->Init(), Status::Ok);
        }
        constexpr float kFiring = 8.0f, kEvery = 0.5f; // seconds
        Tally tally;
        float sinceLaunch = kEvery;
        for (float time = 0.0f; time < kFiring + distance / CKEnemyRockets::kSpeed; time += step) {
            sinceLaunch += step;
            if (time < kFiring && sinceLaunch >= kEvery)
                for (auto& rocket : rockets)
                    if (!rocket->IsActive()) {
                        rocket->Fire(line + first.direction * distance, line);
                        ++tally.fired;
                        sinceLaunch = 0.0f;
                        break;
                    }
            Frame(step);
            for (auto& rocket : rockets)
                rocket->Update(step);
            tally.done += static_cast<float>(std::ranges::count(FreshText(kHudChannel), "score 5"));
        }
        hands::ReleaseKey(kFireKey);
        return tally;
    }

    // Each case at every rate, against itself at the reference rate.
    static void ExpectAlike(std::string_view what, const std::function<Tally(int)>& fly)
    {
        const Tally reference = fly(kReferenceRate);
        ASSERT_GT(reference.done, 5.0f) << what;
        for (const int rate : kRates) {
            const Tally tally = rate == kReferenceRate ? reference : fly(rate);
            fmt::print("{:16} {:3} fps: {:4.0f} of {:4}, {:3.0f}%\n", what, rate, tally.done, tally.fired,
                       100 * tally.Share());
            // Within the tolerance, its bound included.
            EXPECT_LE(std::abs(tally.Share() - reference.Share()), reference.Share() * kTolerance + 1e-6f)
                << what << " at " << rate << " fps, against " << reference.done << " of " << reference.fired;
        }
    }
};

constexpr Target kTargets[] = {
    {Motion::Still, 37.0f},    {Motion::Still, 74.0f},    {Motion::Still, 113.0f},  {Motion::Crossing, 45.0f},
    {Motion::Crossing, 90.0f}, {Motion::Closing, 220.0f}, {Motion::Closing, 250.0f}};

TEST_F(FrameRates, BoltsHitStillCrossingAndClosingTargetsAlike)
{
    for (const Target& target : kTargets)
        ExpectAlike(Name(target), [&](int rate) { return BoltsAt(target, rate); });
}

TEST_F(FrameRates, BoltsShootDownEnemyRocketsAlike)
{
    for (const float distance : {60.0f, 120.0f, 180.0f})
        ExpectAlike(fmt::format("rockets from {}", distance),
                    [&](int rate) { return InterceptionsAt(distance, rate); });
}

TEST_F(FrameRates, HomingRocketsHitStillCrossingAndClosingTargetsAlike)
{
    for (const Target& target :
         {Target{Motion::Still, 150.0f}, Target{Motion::Crossing, 120.0f}, Target{Motion::Closing, 250.0f}})
        ExpectAlike(Name(target), [&](int rate) { return HomingRocketsAt(target, rate); });
}

} // namespace

namespace {

TEST_F(FrameRates, ABoltStrikesOneShipOnceEvenInAVeryLongFrame)
{
    Board(0, kNone);
    const CKFighter& near = PlaceEnemy(renderer.viewDirection * 40.0f);
    const CKFighter& far = PlaceEnemy(renderer.viewDirection * 60.0f);
    hands::PressKey(kFireKey);
    while (!PlayerShot::InFlight().Any())
        Frame();
    hands::ReleaseKey(kFireKey);
    const auto bolts = Collect(PlayerShot::InFlight()).size();
    ASSERT_EQ(bolts, 2u);

    Frame(4.0f); // the whole way to both ships, and beyond
    Run(0.5f);
    EXPECT_FALSE(PlayerShot::InFlight().Any());
    EXPECT_EQ((near.hullMax - near.hull) + (far.hullMax - far.hull), static_cast<float>(bolts));
}

// The sounds of this name that the last frame started, where they are.
std::vector<Vec3> FreshSounds(std::string_view name)
{
    std::vector<Vec3> points;
    for (const CKMessage& message : Messages("sound_casher"))
        if (const auto sound = SoundEvent::Read(message); message.ttl == 1 && sound->event == name)
            points.push_back(sound->position.value_or(Vec3(0.0f)));
    return points;
}

TEST_F(FrameRates, TheImpactShowsWhereTheBoltStruck)
{
    for (const int rate : {15, 128}) {
        SCOPED_TRACE(rate);
        Board(0, kNone);
        PlaceEnemy(renderer.viewDirection * 40.0f);
        hands::PressKey(kFireKey);
        std::vector<Vec3> struck, impacts;
        for (int frame = 0; frame < rate; ++frame) {
            Frame(1.0f / static_cast<float>(rate));
            for (const CKMessage& message : Messages(ShotHit::Channel(kBoltWeapon)))
                if (const auto hit = ShotHit::Read(message); message.ttl == 1 && hit->point)
                    struck.push_back(*hit->point);
            std::ranges::copy(FreshSounds("enemy_beam_exp"), std::back_inserter(impacts));
        }
        hands::ReleaseKey(kFireKey);
        ASSERT_THAT(impacts, testing::SizeIs(testing::Ge(6u)));
        // Where the platform said the bolt struck, and not where the bolt had flown on to by the next frame.
        for (const Vec3& impact : impacts)
            EXPECT_TRUE(std::ranges::any_of(struck, [&](const Vec3& point) {
                return Length(point - impact) < 0.01f;
            })) << CKCommaList::Of(impact);
    }
}

// One bolt and one enemy rocket, which crosses the bolt's line to meet it there, at every rate and at each
// pace of the battle's time: the rocket flies in game time, at most a tenth of a second a frame, and the bolt
// in real time. A ship waits on the line beyond.
TEST_F(FrameRates, ABoltMeetsARocketThatCrossesItsLine)
{
    constexpr float kMeeting = 0.4f; // seconds after the bolt is first seen
    for (const float pace : {1.0f, 2.0f, 0.5f}) {
        for (const int rate : {10, 15, 20, 30, 60, 128}) {
            SCOPED_TRACE(fmt::format("{} fps, time at {}", rate, pace));
            Board(0, kNone);
            const float step = 1.0f / static_cast<float>(rate);
            hands::PressKey(kFireKey);
            while (!PlayerShot::InFlight().Any())
                Frame(step);
            hands::ReleaseKey(kFireKey);
            const std::vector<PlayerShot> bolts = Collect(PlayerShot::InFlight());
            ASSERT_EQ(bolts.size(), 2u);

            // The rocket crosses the first bolt's line square to both lines, so that it meets no other bolt.
            const PlayerShot& bolt = bolts[0];
            const float boltStep = 150.0f * step;
            const int frames = static_cast<int>(std::round(kMeeting / step));
            // They meet halfway through a frame, where neither frame's end sees them near each other.
            const float boltFrames = static_cast<float>(frames) + 0.5f;
            const Vec3 meeting = bolt.origin + bolt.direction * (boltStep * boltFrames);
            const Vec3 side = Normalize(Cross(bolt.direction, bolts[1].origin - bolt.origin));
            const float rocketDt = std::min(step * pace, kLongestBattleStep);
            const float rocketStep = CKEnemyRockets::kSpeed * rocketDt;
            // It leaves in its first update, and flies from the next.
            const Vec3 start = meeting + side * (rocketStep * (boltFrames - 2.0f));
            CKEnemyRockets rocket(0);
            ASSERT_EQ(rocket.Init(), Status::Ok);
            rocket.Fire(start, start - side);
            // Within the bolt's reach in the frame in which it meets the rocket, at the lower rates; a drone
            // held still, which fires nothing that could flash.
            CKFighter& beyond = *enemies.emplace_back(std::make_unique<CKFighter>(kDrone));
            ASSERT_EQ(beyond.Init(), Status::Ok);
            beyond.Launch(meeting + bolt.direction * 6.0f, bolt.direction * 1000.0f, CKShip::kNoFleet);
            beyond.speed = 0.0f;

            timeScale = pace;
            int downed = 0, struckAlso = 0;
            std::vector<Vec3> impacts, blasts;
            for (int frame = 0; frame < frames + 3; ++frame) {
                Frame(step);
                rocket.Update(rocketDt);
                downed += static_cast<int>(std::ranges::count(FreshText(kHudChannel), "score 5"));
                std::ranges::copy(FreshSounds("enemy_beam_exp"), std::back_inserter(impacts));
                std::ranges::copy(FreshSounds("enemy_rocket_exp"), std::back_inserter(blasts));
                for (const CKMessage& message : Messages(ShotHit::Channel(kBoltWeapon)))
                    if (const auto hit = ShotHit::Read(message);
                        message.ttl == 1 && hit->point && hit->tag == bolt.tag)
                        ++struckAlso;
            }
            timeScale = 1.0f;
            EXPECT_EQ(downed, 1);
            ASSERT_EQ(blasts.size(), 1u);
            // Within reach of the bolt, which may catch it a frame early at a high rate.
            EXPECT_LE(Length(blasts[0] - meeting), rocketStep + 1.0f);
            // The bolt's flash shows where it met the rocket, not where it had flown on to; the other bolt's
            // may flash on the ship beyond.
            EXPECT_EQ(
                std::ranges::count_if(impacts, [&](const Vec3& p) { return Length(p - blasts[0]) < 0.01f; }),
                1);
            EXPECT_EQ(struckAlso, 0) << "a bolt that has struck a rocket strikes nothing else";
        }
    }
}

} // namespace
