#include "game/KMission.h"

#include "Korvel/core/KGlobals.h"
#include "Korvel/core/KSettings.h"

namespace {

constexpr float kQuietVictory = 6.0f; // seconds without an enemy

// From a flagship to the defended point.
constexpr float kDefeatDistance = 10.0f;
constexpr float kWarningDistance = 100.0f;
constexpr float kWarningInterval = 10.0f;

bool IsAfloat(const CKFleetCommand& fleet)
{
    return fleet.HasArrived() && fleet.Flagship().hull > 0.0f;
}

} // namespace

Status CKMission::Init()
{
    bonuses.Init();
    file.LoadMissionFile(fmt::format("mission{}.txt", missionIndex + 1));

    bonuses.probability = file.bonusProbability;
    for (const auto& [name, weight] : file.bonusWeights)
        bonuses.AddChance(BonusCodeFromName(name), weight);

    flagshipTarget = file.target;
    for (const CKFleet& orders : file.fleets)
        if (auto flagship = BuildShip<CKFlagship>(orders.flagshipType); flagship && flagship->IsBuilt())
            fleets.emplace_back(orders, std::move(flagship), static_cast<int>(fleets.size()));

    IndicatorBars{file.indicators[0], file.indicators[1]}.Post();
    return Status::Ok;
}

Status CKMission::Update(float dt)
{
    if (stopped)
        return Status::Ok;
    dt = settings.gamePlaying ? std::min(dt, kLongestBattleStep) : 0.0f;
    quietTime += dt;

    int enemies = UpdateFleets(dt);
    enemies += UpdateFlagships(dt);
    OrderDash();
    ReadReports();
    if (fleetPresence != std::ssize(fleets))
        std::ranges::for_each(fleets, &CKFleetCommand::AttackWithAll);
    bonuses.Update(dt);

    if (enemies > 0)
        quietTime = 0.0f;
    // Behind a menu the HUD would not hear of it.
    if (!finished && settings.gamePlaying)
        DecideResult(dt);
    return Status::Ok;
}

int CKMission::UpdateFleets(float dt)
{
    int enemies = 0;
    for (size_t i = 0; i < fleets.size(); ++i) {
        CKFleetCommand& fleet = fleets[i];
        fleet.AdvanceClock(dt);
        if (fleet.HasArrived()) {
            fleet.GiveOrders(dt, fleetPresence > 0);
        } else if (ShouldArrive(i)) {
            fleet.Arrive();
            quietTime = 0.0f;
        }
        enemies += fleet.UpdateEscorts(dt);
    }
    return enemies;
}

// A fleet comes early when those before it are beaten, and brings along all that share its hour.
bool CKMission::ShouldArrive(size_t index) const
{
    const CKFleetCommand& fleet = fleets[index];
    const auto isCompanion = [&](const CKFleetCommand& other) {
        return other.Flagship().IsActive() && other.startTime == fleet.startTime;
    };
    return fleet.IsDue() ||
           (index > 0 && std::ranges::all_of(std::span(fleets).first(index), &CKFleetCommand::IsSpent)) ||
           std::ranges::any_of(fleets, isCompanion);
}

int CKMission::UpdateFlagships(float dt)
{
    int enemies = 0;
    fleetPresence = 0;
    for (const CKFleetCommand& fleet : fleets) {
        fleet.Flagship().Update(dt);
        if (fleet.Flagship().IsActive()) {
            ++fleetPresence;
            enemies += fleet.IsGate() ? 0 : 1;
        }
        if (fleet.IsIdleGate())
            fleetPresence = std::max(fleetPresence - 1, 0);
        else if (!fleet.IsGate() && fleet.HasShipsWaiting())
            ++fleetPresence;
    }
    if (!warningTimer && IsFlagshipWithin(kWarningDistance))
        warningTimer = kWarningInterval;
    return enemies;
}

// With every escort gone, the first flagship makes a run for the planet.
void CKMission::OrderDash()
{
    int escortsLeft = 0;
    for (const CKFleetCommand& fleet : fleets)
        escortsLeft += IsAfloat(fleet) ? fleet.EscortsLeft() : 0;
    if (escortsLeft != 0)
        return;

    const auto first = std::ranges::find_if(
        fleets, [](const CKFleetCommand& fleet) { return IsAfloat(fleet) && !fleet.IsGate(); });
    if (first != fleets.end())
        first->Flagship().SetMode(CKFlagship::Mode::Dash);
}

void CKMission::ReadReports()
{
    for (const KillReport& report : KillReport::Posted())
        if (report.fleet >= 0 && report.fleet < std::ssize(fleets))
            fleets[report.fleet].CountKill(report.kind);
    stopped = kMissionOver.Posted();
}

void CKMission::DecideResult(float dt)
{
    if (IsWon()) {
        finished = true;
        BigMessage{BigMessage::Kind::Victory}.Post();
    }
    if (IsFlagshipWithin(kDefeatDistance)) {
        finished = true;
        BigMessage{BigMessage::Kind::Defeat}.Post();
    }
    if (warningTimer && (*warningTimer += dt) > kWarningInterval) {
        warningTimer = 0.0f;
        BigMessage{BigMessage::Kind::PlanetInDanger}.Post();
    }
}

bool CKMission::IsWon() const
{
    const auto isQuiet = [](const CKFleetCommand& fleet) {
        return !fleet.IsFighting() && (!fleet.IsGate() || fleet.IsIdleGate());
    };
    return std::ranges::any_of(fleets, &CKFleetCommand::HasArrived) &&
           (quietTime > kQuietVictory || (fleetPresence == 0 && std::ranges::all_of(fleets, isQuiet)));
}

bool CKMission::IsFlagshipWithin(float distance) const
{
    return std::ranges::any_of(fleets, [&](const CKFleetCommand& fleet) {
        return fleet.Flagship().IsActive() && Length(fleet.Flagship().position - flagshipTarget) < distance;
    });
}
