#include "Korvel/core/KSettings.h"
#include "Korvel/messages/KCombatMessages.h"
#include "Korvel/messages/KHudMessages.h"
#include "Korvel/messages/KWorldMessages.h"
#include "Korvel/scene/KSceneGlobals.h"
#include "enemies/KDestroyer.h"
#include "enemies/KFighter.h"
#include "enemies/KFlagship.h"
#include "game/KBonuses.h"
#include "game/KMissionFile.h"
#include "screens/KCampaign.h"
#include "screens/KGameHud.h"
#include "tests/play/Photographer.h"
#include "tests/rig/Autopilot.h"
#include "tests/rig/Playthrough.h"
#include "tests/support/Hands.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

namespace {

using Banner = BigMessage::Kind;
using Difficulty = Playthrough::Difficulty;

constexpr float kLongestBattle = 900.0f; // seconds

struct Battle {
    std::optional<Banner> result; // none if it would not end
    float seconds = 0.0f;
    float hullLost = 0.0f; // repairs not counted
};

CKMissionFile MissionFile(int number)
{
    CKMissionFile file;
    file.LoadMissionFile(fmt::format("mission{}.txt", number));
    return file;
}

bool IsAnnounced(Banner banner)
{
    for (const BigMessage& message : BigMessage::Posted())
        if (message.kind == banner)
            return true;
    return false;
}

// Until the mission in play is decided.
Battle Fight(
    Playthrough& play, const std::function<void()>& watch = [] {})
{
    Battle battle;
    float hull = play.Hud().Hull();
    play.RunUntil(
        [&] {
            battle.seconds += play.step;
            const float before = std::exchange(hull, play.Hud().Hull());
            battle.hullLost += std::max(before - hull, 0.0f);
            watch();
            for (const Banner result : {Banner::Victory, Banner::Defeat})
                if (IsAnnounced(result))
                    battle.result = result;
            return battle.result.has_value();
        },
        kLongestBattle);
    return battle;
}

int FleetsArrived()
{
    return static_cast<int>(std::ranges::count_if(
        fighterList, [](const CKGameObject* object) { return dynamic_cast<const CKFlagship*>(object); }));
}

class CampaignMission : public testing::TestWithParam<int> {
protected:
    CampaignMission()
    {
        play.Start();
        play.EnterMission(GetParam());
    }

    Playthrough play;
};

TEST_P(CampaignMission, IsWonOnNoviceAfterItsLastFleet)
{
    const Autopilot pilot(play);
    Photographer photographer(play);
    const Battle battle = Fight(play, [&] { photographer.Watch(); });
    fmt::print("mission {}: {} after {:.0f} s, hull {:.0f}, planet {:.0f}\n", GetParam(),
               battle.result == Banner::Victory ? "won" : "not won", battle.seconds, play.Hud().Hull(),
               play.Hud().PlanetHealth());

    EXPECT_EQ(battle.result, Banner::Victory);
    // A gate that falls silent too long hands the player the victory halfway.
    EXPECT_EQ(FleetsArrived(), std::ssize(MissionFile(GetParam()).fleets));
    EXPECT_THAT(battle.seconds, testing::AllOf(testing::Gt(90.0f), testing::Lt(400.0f)));
    EXPECT_THAT(play.log.Complaints(), testing::IsEmpty());

    ASSERT_TRUE(photographer.Best());
    photographer.Best()->SaveToGallery(fmt::format("mission{:02}", GetParam()));
}

TEST_P(CampaignMission, IsLostByAPilotWhoDoesNothing)
{
    EXPECT_EQ(Fight(play).result, Banner::Defeat);
}

INSTANTIATE_TEST_SUITE_P(Each, CampaignMission, testing::Range(1, kMissionCount + 1),
                         testing::PrintToStringParamName());

// A mission whose guns are beams, which fire nothing that could be counted, and whose launchers fire one
// rocket a volley; none of its bonuses changes either.
constexpr int kOneRocketAVolley = 6;

// The player's rockets, as the bus tells of them between two frames. A rocket in flight is on it only within
// a frame, but each volley is heard, as a sound without a place, and what a rocket strikes answers in the
// next frame.
struct Rocketry {
    void Watch()
    {
        for (const SoundEvent& sound : SoundEvent::Posted())
            fired += sound.event == "enemy_rocket" && sound.position == Vec3(0.0f);
        std::set<int> struck; // one rocket may strike two things at once
        for (const ShotHit& hit : ShotHit::PostedFor(kRocketWeapon))
            if (hit.tag.kind == ShotTag::Kind::Own)
                struck.insert(hit.tag.index);
        hits += std::ssize(struck);
    }

    int fired = 0;
    int hits = 0;
};

// A mission fought with bolts, whose bonuses change only which bolts the guns fire.
constexpr int kBoltsOnly = 4;

// The player's bolts, as the bus tells of them within a frame: each is on it in every frame that it flies,
// and what it strikes answers in the same frame.
struct Boltwork {
    void Watch()
    {
        std::set<int> now;
        for (const PlayerShot& shot : PlayerShot::InFlight())
            if (shot.weaponId == kBoltWeapon && shot.tag.kind == ShotTag::Kind::Own)
                now.insert(shot.tag.index);
        fired += std::ranges::count_if(now, [&](int index) { return !flying.contains(index); });
        flying = std::move(now);

        std::set<int> struck; // answered in this frame, not in the last
        for (const CKMessage& message : Messages(ShotHit::Channel(kBoltWeapon)))
            if (const auto hit = ShotHit::Read(message);
                message.ttl == 1 && hit->tag.kind == ShotTag::Kind::Own)
                struck.insert(hit->tag.index);
        hits += std::ssize(struck);
    }

    std::set<int> flying;
    int fired = 0;
    int hits = 0;
};

class FrameRate : public testing::TestWithParam<int> {};

TEST_P(FrameRate, StillWinsANoviceMission)
{
    Playthrough play;
    play.step = 1.0f / static_cast<float>(GetParam());
    play.Start();
    play.EnterMission(kOneRocketAVolley);
    const Autopilot pilot(play);
    Rocketry rocketry;

    EXPECT_EQ(Fight(play, [&] { rocketry.Watch(); }).result, Banner::Victory);
    fmt::print("hit rate at {} fps: {:.0f}% of {} shots\n", GetParam(),
               100.0 * rocketry.hits / rocketry.fired, rocketry.fired);
    EXPECT_GT(rocketry.hits, 0);
}

TEST_P(FrameRate, StillWinsANoviceMissionFoughtWithBolts)
{
    Boltwork bolts; // outlives the game that it watches
    Playthrough play;
    play.step = 1.0f / static_cast<float>(GetParam());
    play.Start();
    play.EnterMission(kBoltsOnly);
    const Autopilot pilot(play);
    play.WatchEachFrame([&] { bolts.Watch(); });

    EXPECT_EQ(Fight(play).result, Banner::Victory);
    fmt::print("bolts that hit at {} fps: {:.0f}% of {}\n", GetParam(), 100.0 * bolts.hits / bolts.fired,
               bolts.fired);
    EXPECT_GT(bolts.hits, 0);
}

INSTANTIATE_TEST_SUITE_P(Pace, FrameRate, testing::Values(30, 60, 500), testing::PrintToStringParamName());

TEST(Campaign, CostsMoreHullOnSupermanThanOnNovice)
{
    const auto hullLost = [](Difficulty difficulty) {
        float sum = 0.0f;
        for (const int mission : {5, 7}) {
            Playthrough play;
            play.Start();
            play.EnterMission(mission, difficulty);
            const Autopilot pilot(play);
            sum += Fight(play).hullLost;
        }
        return sum;
    };
    const float onNovice = hullLost(Difficulty::Novice);
    EXPECT_GT(hullLost(Difficulty::Superman), onNovice);
}

TEST(Campaign, ACarrierCanBeBroughtDownFromTheCockpit)
{
    Playthrough play;
    play.Start();
    play.EnterMission(3);
    hands::TapKey(SDL_SCANCODE_W);

    std::optional<Autopilot> pilot(play);
    Photographer photographer(play);
    const auto isDown = [&] {
        photographer.Watch();
        return IsAnnounced(Banner::FlagshipDestroyed);
    };
    ASSERT_TRUE(play.RunUntil(isDown, kLongestBattle));
    ASSERT_TRUE(photographer.Best());
    photographer.Best()->SaveToGallery("cockpit");

    pilot.reset(); // or it would turn away to the next ship
    play.Run(1.3f);
    play.Picture().SaveToGallery("flagship-death");
}

TEST(Campaign, LeadsFromANewGameThroughEveryMissionToTheRecords)
{
    Playthrough play;
    settings.allLevels = false;
    play.Start();
    play.WaitForScreen("main_menu");
    play.Click("new_game");
    play.ChooseDifficulty(Difficulty::Novice);

    const Autopilot pilot(play);
    int score = 0;
    for (int index = 0; index < kMissionCount; ++index) {
        SCOPED_TRACE(fmt::format("mission {}", index + 1));
        play.LeaveBriefing();
        ASSERT_EQ(settings.missionIndex, index);
        ASSERT_EQ(Fight(play).result, Banner::Victory);
        const int before = std::exchange(score, play.Hud().GetScore());
        EXPECT_GT(score, before);
    }

    play.WaitForScreen("credits");
    hands::Type("Autopilot");
    play.Run(0.5f);
    hands::TapKey(SDL_SCANCODE_RETURN);
    play.Run(0.5f);
    EXPECT_THAT(play.log.Complaints(), testing::IsEmpty());

    play.Restart();
    EXPECT_GE(settings.levelsUnlocked, kMissionCount);
}

TEST(Campaign, UsesEveryShipWeaponAndBonus)
{
    const Playthrough play;
    std::set<int> fighters, destroyers, flagships, bonuses;
    std::set<bool> beamGuns, swarmRockets;
    const auto collect = [](const ShipGroups& groups, std::set<int>& types) {
        for (const std::vector<int>& group : groups)
            std::ranges::copy_if(group, std::inserter(types, types.end()),
                                 [](int type) { return type >= 0; });
    };

    for (int number = 1; number <= kMissionCount; ++number) {
        const CKMissionFile file = MissionFile(number);
        beamGuns.insert(file.laserKind >= 5);
        swarmRockets.insert(file.rocketKind >= 5);
        for (const CKFleet& fleet : file.fleets) {
            flagships.insert(fleet.flagshipType);
            collect(fleet.fighterGroups, fighters);
            collect(fleet.destroyerGroups, destroyers);
        }

        float total = 0.0f;
        for (const auto& [name, weight] : file.bonusWeights) {
            // A misspelt name would pass for the first bonus.
            EXPECT_EQ(BonusCodeFromName(name) == 0, name == "TimeDown") << name;
            bonuses.insert(BonusCodeFromName(name));
            total += weight;
        }
        EXPECT_NEAR(total, 1.0f, 1e-4f) << "mission " << number;
    }

    EXPECT_THAT(fighters, testing::SizeIs(CKFighter::kTypeCount));
    EXPECT_THAT(destroyers, testing::SizeIs(CKDestroyer::kTypeCount));
    EXPECT_THAT(flagships, testing::SizeIs(CKFlagship::kTypeCount));
    EXPECT_THAT(bonuses, testing::SizeIs(CKBonuses::kKindCount));
    EXPECT_THAT(beamGuns, testing::SizeIs(2));
    EXPECT_THAT(swarmRockets, testing::SizeIs(2));
}

} // namespace
