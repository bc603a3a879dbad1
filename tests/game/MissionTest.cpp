/*
 * Writes a small mission text into a sandbox, lets the mission read it, and then plays it in steps
 * of 1/64 second while real ships are launched, shot down and counted. Begin must come first,
 * since it writes the text before calling Init. After that, time passes only through Frame, which
 * updates the mission, collects the banners announced and then ends the frame. The waiting helpers
 * are built on that loop and return the mission time, so the tests check delays by comparing two
 * such times. Ships are addressed by launch order in the shared fighterList.
 */
#include "game/KMission.h"
#include "tests/game/World.h"

#include <fmt/core.h>

using testing::ElementsAre;
using testing::IsEmpty;
using Banner = BigMessage::Kind;

namespace {

constexpr int kGate = CKFlagship::kGateType;
constexpr int kMeteor = 9;
constexpr int kGunPlatform = 12; // stays where it is put

// Begin uses this text for fighters and destroyers alike: the number of groups, then for each
// group its size followed by one line per ship. An empty group still writes its "Ships: 0" line,
// which keeps the lines after it in place.
std::string GroupsText(const ShipGroups& groups)
{
    std::string text = fmt::format("Groups: {}\n", groups.size());
    for (const std::vector<int>& group : groups) {
        text += fmt::format("Ships: {}\n", group.size());
        for (const int type : group)
            text += fmt::format("Type: {}\n", type);
    }
    return text;
}

class Mission : public World {
protected:
    // The defended point is at (0, 410, 0). Positions are as in the world.
    void Begin(const std::vector<CKFleet>& fleets)
    {
        // The reader goes by the order of these lines, not by the words before the colon, so a
        // line added, dropped or moved here shifts the meaning of those that follow.
        std::string text = fmt::format("Target: 0 1 0\nWeapons: 1 1\nShield: 1\nBars: 1 1\nReserved: 0 0 0\n"
                                       "Spread: 20\nBonus chance: 0\nBonuses: 0\nFleets: {}\n",
                                       fleets.size());
        for (const CKFleet& fleet : fleets) {
            // Positions in the text are multiplied by 2.5 when read, so they are divided here: a
            // fleet meant for x = -350 is written as -140.
            const Vec3 place = fleet.position / 2.5f;
            text += fmt::format("Flagship: {}\nPosition: {} {} {}\nTime: {}\n", fleet.flagshipType, place.x,
                                place.y, place.z, fleet.startTime);
            text += GroupsText(fleet.fighterGroups) + GroupsText(fleet.destroyerGroups);
        }
        sandbox.Write("Korvel/Missions/mission1.txt", text);
        mission.Init();
    }

    void Frame()
    {
        mission.Update(kStep);
        // Banners have to be read before EndFrame ticks the command manager. Taking only messages
        // with a ttl of 1 keeps one that is visible over several frames from being noted again and
        // again, which the count of victories relies on.
        for (const CKMessage& message : Messages(kHudChannel))
            if (const auto banner = BigMessage::Read(message); banner && message.ttl == 1)
                banners.push_back(banner->kind);
        EndFrame();
        time += kStep;
    }

    // The time at which it came true, or `limit`.
    template <typename Condition>
    float RunUntil(Condition done, float limit = 300.0f)
    {
        // The limit is a point on the mission clock, not a duration, and reaching it raises no
        // failure. A caller notices only because the returned time, or what it checks next, is
        // off.
        while (!done() && time < limit)
            Frame();
        return time;
    }

    void Run(float seconds)
    {
        // The condition never holds, so the limit alone ends the loop, after the first whole step
        // that reaches it.
        RunUntil([] { return false; }, time + seconds);
    }
    float Await(Banner banner)
    {
        return RunUntil([&] { return Announced(banner); });
    }
    float AwaitLaunches(size_t count)
    {
        return RunUntil([&] { return fighterList.size() >= count; });
    }
    bool Announced(Banner banner) const { return std::ranges::count(banners, banner) > 0; }

    // By its place in the order of launch, flagships included.
    static CKShip& Ship(size_t index) { return dynamic_cast<CKShip&>(*fighterList.at(index)); }

    void Destroy(size_t index)
    {
        // The position is read anew before each shot, so a moving ship is followed. With a half
        // extent of 4 along z, the shot starts 9 units from the centre and is given a length of
        // 13.5, just enough to pass through.
        const CKShip& ship = Ship(index);
        RunUntil([&] {
            // From close by, so as to hit nothing else.
            const Vec3 from = ship.position + Vec3(0, 0, ship.boundingBox.GetHalfExtent().z * 2.0f + 1.0f);
            PlayerShot{from, {0, 0, -1}, 1000.0f, (from.z - ship.position.z) * 1.5f, kBoltWeapon, {0}}.Post();
            return !ship.IsActive();
        });
    }

    CKMission mission{0};
    std::vector<Banner> banners;
    float time = 0.0f;
};

TEST_F(Mission, TheFileIsReadByPositionAndEndsWhereItEnds)
{
    // The labels are meaningless on purpose. "// no line" is skipped, yet "no colon" still takes
    // the place of the bars line and yields zeros. The doubled space in "2  5" leaves the second
    // weapon at 0, and the later Laser1 replaces the earlier. The counts of two billion are
    // followed by a single fleet, group and ship, so reading has to stop with the text.
    settings.missionIndex = 8;
    sandbox.Write("Korvel/Missions/odd.txt",
                  "a: 3 4 0\nb: 2  5\n// no line\nc: 0.5\nno colon\ne:\nf: 20\ng: 0.25\n"
                  "h: 3\n: Laser1 1\n: Rate 0.5\n: Laser1 2.5\n"
                  "i: 2000000000\n: -4\n: 10 0 -4\n: 7\n: 2000000000\n: 2000000000\n: 6\n");
    CKMissionFile file;
    file.LoadMissionFile("odd.txt");

    // The target gives only a direction: (3, 4, 0) has length 5, and 410 * (0.6, 0.8, 0) is (246,
    // 328, 0).
    EXPECT_LT(Length(settings.missionTarget - Vec3(246, 328, 0)), 0.01f);
    EXPECT_EQ(std::pair(file.laserKind, file.rocketKind), std::pair(2, 0));
    EXPECT_THAT(file.indicators, ElementsAre(0, 0));
    EXPECT_EQ(settings.spreadRadius, 22.0f);
    EXPECT_THAT(file.bonusWeights,
                ElementsAre(testing::FieldsAre("Laser1", 2.5f), testing::FieldsAre("Rate", 0.5f)));
    EXPECT_THAT(file.fleets,
                ElementsAre(testing::FieldsAre(-4, Vec3(25, 0, -10), 7.0f, ShipGroups{{6}}, IsEmpty())));
}

TEST_F(Mission, AFleetSendsGroupAfterGroupThenItsDestroyersAndIsBeatenWithItsFlagship)
{
    Begin({{0, {-350, 0, 0}, 2.0f, {{0, 1}, {}, {2}}, {{0}}}});
    EXPECT_NEAR(Await(Banner::FleetArrives), 2.0f, 0.05f);
    // The flagship is entry 0 of fighterList, so two entries mean that the first fighter is out.
    // The second follows half a second later.
    EXPECT_NEAR(AwaitLaunches(2), 3.5f, 0.1f);
    EXPECT_NEAR(AwaitLaunches(3), 4.0f, 0.1f);

    Run(20.0f);
    EXPECT_EQ(fighterList.size(), 3u) << "the next group waits for this one";
    Destroy(1);
    Destroy(2);
    AwaitLaunches(4);
    EXPECT_EQ(Ship(3).type, 2) << "the last fighters come before any destroyer";
    // These ten seconds give a destroyer the chance to come too early. If it did, AwaitLaunches(5)
    // would return at once and the difference below would be 0 instead of 8.
    Run(10.0f);
    Destroy(3);

    const float fightersGone = time;
    EXPECT_NEAR(AwaitLaunches(5) - fightersGone, 8.0f, 0.1f);
    EXPECT_TRUE(dynamic_cast<CKDestroyer*>(&Ship(4)));
    Run(20.0f);
    Destroy(4);
    Run(10.0f);
    EXPECT_FALSE(Announced(Banner::Victory));

    Destroy(0);
    const float flagshipGone = time;
    EXPECT_NEAR(Await(Banner::Victory), flagshipGone, 0.1f);
    // More time after the victory shows that it isn't announced a second time.
    Run(10.0f);
    EXPECT_EQ(std::ranges::count(banners, Banner::Victory), 1);
    EXPECT_THAT(log.Complaints(), IsEmpty());
}

TEST_F(Mission, ALateGateIsNotBeatenAsItArrivesAndBringsTheNextFleetsOnEarly)
{
    Begin({{kGate, {-100, 0, 0}, 10.0f, {{kGunPlatform}}},
           {kGate, {0, -100, 0}, 500.0f, {{kGunPlatform}}},
           {kGate, {0, 0, 100}, 500.0f, {{kGunPlatform}}}});
    // The gate arrives at 10 seconds, before its gun is launched. A victory in that gap would show
    // up as a second banner.
    Run(20.0f);
    EXPECT_THAT(banners, ElementsAre(Banner::FleetArrives));
    EXPECT_LT(Length(Ship(1).position - Vec3(-100, 0, 0)), 9.0f);

    Destroy(1);
    Run(3.0f);
    // The other two fleets were due at 500 seconds but arrive once the first is beaten. Their
    // gates take entries 2 and 3 and their guns 4 and 5, which is why those are destroyed next. No
    // gate is ever shot at.
    EXPECT_EQ(banners.size(), 3u);
    Destroy(4);
    Destroy(5);
    EXPECT_LT(Await(Banner::Victory), 30.0f);
}

TEST_F(Mission, FightersFormUpBeforeTheyAttackWhileMeteorsKeepToThePlanet)
{
    // The second fleet makes their number match the presence of the first, which holds off the general
    // attack.
    Begin({{0, {-350, 0, 0}, 0.0f, {{0, kMeteor}, {0}}}, {0, {350, 0, 0}, 500.0f}});
    AwaitLaunches(2);
    const auto& fighter = dynamic_cast<CKFighter&>(Ship(1));
    const Vec3 below = Ship(0).position - 300.0f * Ship(0).up;
    EXPECT_LT(Length(fighter.goal - below), 1.0f);

    AwaitLaunches(3);
    const auto& meteor = dynamic_cast<CKFighter&>(Ship(2));
    // This is a copy, while meteor is a reference, so the last check can tell whether the goal has
    // moved since.
    const Vec3 strike = meteor.goal;
    EXPECT_NEAR(strike.y, 410.0f, 0.01f);
    // The strike point may be off by up to the spread of 20 along x and along z, which makes at
    // most 20 * sqrt(2), or about 28.28. The lower bound shows that it was spread at all.
    EXPECT_THAT(Length(strike - flagshipTarget), testing::AllOf(testing::Gt(0.1f), testing::Lt(28.3f)));

    // The two runs bracket the change: 4.9 seconds after the third launch the fighter is still
    // forming up, and at 5.1 it has turned to the origin.
    Run(4.9f);
    EXPECT_NE(fighter.goal, Vec3(0.0f));
    Run(0.2f);
    EXPECT_EQ(fighter.goal, Vec3(0.0f));
    EXPECT_EQ(meteor.goal, strike);
}

TEST_F(Mission, AGateSendsItsDestroyersGroupByGroupAndOneThatFallsIdleIsBeatenBySilence)
{
    // Too far out for them to launch drones.
    Begin({{kGate, {-2000, 0, 0}, 0.0f, {}, {{0}, {1, 1, 1}}}});
    EXPECT_NEAR(AwaitLaunches(2), 4.5f, 0.15f);
    EXPECT_EQ(dynamic_cast<CKDestroyer&>(Ship(1)).aimCentre, Vec3(0.0f));
    Run(20.0f);
    EXPECT_EQ(fighterList.size(), 2u) << "the next group waits for this one";

    Destroy(1);
    const float firstGone = time;
    EXPECT_NEAR(AwaitLaunches(3) - firstGone, 3.0f, 0.1f);
    Run(10.0f);
    // Only one of the three ships in the second group came out, although the gate had ten seconds
    // for more.
    EXPECT_EQ(fighterList.size(), 3u) << "an idle gate cuts the group short";

    Destroy(2);
    const float lastGone = time;
    EXPECT_NEAR(Await(Banner::Victory) - lastGone, 6.0f, 0.1f);
}

TEST_F(Mission, TheShipsStillAboardGoDownWithTheirFlagship)
{
    Begin({{0, {-350, 0, 0}, 0.0f, {{kGunPlatform}, {0}}, {{0}}}});
    Run(10.0f);
    Destroy(0);
    Run(10.0f);
    EXPECT_FALSE(Announced(Banner::Victory)) << "the gun is still out there";

    Destroy(1);
    const float gunGone = time;
    EXPECT_NEAR(Await(Banner::Victory), gunGone, 0.1f);
    // Just the flagship and the gun were ever launched. The fighter and the destroyer still
    // waiting must not hold up the victory.
    EXPECT_EQ(fighterList.size(), 2u);
}

TEST_F(Mission, AFlagshipWithoutEscortsDashesWarnsAndWinsAtThePlanet)
{
    Begin({{0, {0, 700, 0}, 0.0f}});
    Await(Banner::PlanetInDanger);
    EXPECT_EQ(dynamic_cast<CKFlagship&>(Ship(0)).GetMode(), CKFlagship::Mode::Dash);
    // The warning comes 100 above the defended point at y = 410, and the defeat 10 above it.
    EXPECT_NEAR(Ship(0).position.y, 510.0f, 1.0f);
    Await(Banner::Defeat);
    EXPECT_NEAR(Ship(0).position.y, 420.0f, 1.0f);

    kMissionOver.Post();
    // The message needs one frame to take effect, so the position is noted only after it.
    Frame();
    const Vec3 stoppedAt = Ship(0).position;
    Run(1.0f);
    EXPECT_EQ(Ship(0).position, stoppedAt);
}

TEST_F(Mission, NothingHappensBehindAMenuAndTheResultWaitsForThePlayer)
{
    settings.gamePlaying = false;
    Begin({{0, {0, 700, 0}, 0.0f}});
    Run(5.0f);
    EXPECT_THAT(fighterList, IsEmpty());

    settings.gamePlaying = true;
    AwaitLaunches(1);
    settings.gamePlaying = false;
    // At 415 the ship is 5 from the defended point, inside the 10 at which the mission is lost, so
    // only the halted game holds the defeat back.
    Ship(0).SetPosition({0, 415, 0});
    Run(1.0f);
    EXPECT_FALSE(Announced(Banner::Defeat));
    settings.gamePlaying = true;
    Frame();
    EXPECT_TRUE(Announced(Banner::Defeat));
}

TEST_F(Mission, UnknownShipsAreLeftOutAndStrayReportsIgnored)
{
    Begin({{7, {-100, 0, 0}, 0.0f, {{0}}}, {kGate, {-100, 0, 0}, 0.0f, {{13}, {99, kGunPlatform}}, {{8}}}});
    // One complaint each for flagship 7, fighters 13 and 99, and destroyer 8. The fighter aboard
    // the unknown flagship adds none.
    EXPECT_EQ(log.Complaints().size(), 4u);
    for (const int fleet : {-1, 1, 1000})
        KillReport{KillReport::Kind::Flagship, fleet}.Post();

    Run(10.0f);
    // Destroy(1) needs the second entry, hence the assertion. The two are the gate and its gun,
    // which also shows that the reports above didn't take the gate away.
    ASSERT_EQ(fighterList.size(), 2u);
    Destroy(1);
    EXPECT_LT(Await(Banner::Victory), 20.0f);
}

} // namespace
