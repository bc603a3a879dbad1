/*
 * Sets up the game for a benchmark and counts what is in it. The constructor brings it to the main
 * menu, `Enter` rewrites the mission file with other fleets and plays until they have gathered,
 * and `Frame` then advances it. The counts are static because they read the game's global lists.
 */
#include "bench/Stage.h"

#include "Korvel/core/KSettings.h"
#include "Korvel/messages/KCombatMessages.h"
#include "Korvel/render/KGraphics.h"
#include "Korvel/scene/KSceneGlobals.h"
#include "enemies/KFlagship.h"

#include <epoxy/gl.h>
#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr float kMissionFileUnit = 2.5f;
constexpr float kGatheringTime = 10.0f; // seconds

// Types {6} become one group of one ship, and an empty list becomes "Groups: 0". `FleetText`
// writes fighters and then destroyers with the same labels, so their order alone tells them apart
// and an empty list still needs its line.
std::string GroupText(const std::vector<int>& types)
{
    if (types.empty())
        return "Groups: 0\n";
    std::string text = fmt::format("Groups: 1\nGroup of: {}\n", types.size());
    for (const int type : types)
        text += fmt::format("Ship: {}\n", type);
    return text;
}

std::string FleetText(const Stage::Fleet& fleet)
{
    // A position of -380 is written as -152.
    const Vec3 place = fleet.position / kMissionFileUnit;
    return fmt::format("Flagship: {}\nPosition: {} {} {}\nDue at: 0\n{}{}", fleet.flagshipType, place.x,
                       place.y, place.z, GroupText(fleet.fighters), GroupText(fleet.destroyers));
}

// Gates are flagships by class but do not count as ships.
bool IsAlive(const CKGameObject* object)
{
    if (const auto* flagship = dynamic_cast<const CKFlagship*>(object); flagship && flagship->IsGate())
        return false;
    const auto* ship = dynamic_cast<const CKShip*>(object);
    return ship && ship->IsActive() && ship->hull > 0.0f;
}

} // namespace

Stage::Stage()
{
    for (const char* unpacked : {"Korvel", "icon.ico", "Korvel.cfg"})
        play.sandbox.Remove(unpacked);
    std::filesystem::create_directory("Korvel");
    play.sandbox.AddGameFolder();
    settings.godMode = true;
    play.Start();
    play.WaitForScreen("main_menu");
}

void Stage::Enter(std::span<const Fleet> fleets)
{
    const std::string file = fmt::format("Korvel/Missions/mission{}.txt", kHeaviestMission);
    // Read from the content folder and written to the sandbox, so a second call starts from the
    // unchanged mission.
    std::string text = play.sandbox.Read(Sandbox::ContentFolder() / file);
    // Cuts from this label to the end and keeps what stands before it. Without the label, `erase`
    // would throw `std::out_of_range`.
    text.erase(text.find("Chance of a bonus:"));
    text += fmt::format("Chance of a bonus: 0\nBonuses: 0\nFleets: {}\n", fleets.size());
    for (const Fleet& fleet : fleets)
        text += FleetText(fleet);
    play.sandbox.Write(file, text);
    play.EnterMission(kHeaviestMission);
    play.Run(kGatheringTime);
}

void Stage::Frame()
{
    play.Frame();
    if (play.drawing)
        glFinish();
}

int Stage::ShipsAlive()
{
    return static_cast<int>(std::ranges::count_if(fighterList, IsAlive));
}

int Stage::ShipsInView()
{
    return static_cast<int>(std::ranges::count_if(fighterList, [](const CKGameObject* ship) {
        return IsAlive(ship) && renderer.IsBoxInFrustum(ship->boundingBox.min, ship->boundingBox.max);
    }));
}

int Stage::EnemyShotsAlive()
{
    int count = 0;
    // Shots of other forms are passed over.
    for (const EnemyShot& shot : EnemyShot::InFlight())
        count += shot.form == EnemyShot::Form::Projectile ? 1 : 0;
    return count;
}
