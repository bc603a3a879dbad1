/*
 * Turns the messages of a frame into what the HUD shows. `Update` first hands each message to the
 * part concerned, then lets the parts work from the aim point, and updates the windows last.
 * Damage that leaves the hull or the planet at zero makes the announcer declare a defeat, and once
 * the announcer returns a result the mission ends here, won or lost. `Init` creates the parts that
 * nearly all the other methods reach through, so it has to run before them.
 */
#include "screens/KGameHud.h"

#include "Korvel/core/KGlobals.h"
#include "Korvel/messages/KInputMessages.h"
#include "Korvel/messages/KScreenMessages.h"
#include "screens/KCampaign.h"
#include "screens/KScreenNames.h"
#include "screens/hud/KHudAnnouncer.h"
#include "screens/hud/KHudIndicators.h"
#include "screens/hud/KHudLock.h"
#include "screens/hud/KHudMarkers.h"
#include "screens/hud/KHudRings.h"
#include "screens/hud/KHudScore.h"
#include "screens/hud/KHudSight.h"
#include "screens/hud/KHudVitals.h"
#include "screens/hud/KHudWeapons.h"

namespace {

void EndInDefeat()
{
    // The mission index stays as it is, unlike after a victory, so the mission that was lost is
    // the one opened again.
    GameModeChange{GameModeChange::Step::EndGame}.Post();
    OpenCurrentMission();
}

// On to the next briefing, or after the last mission out of the game.
void EndInVictory(int score)
{
    kMissionOver.Post();
    // The next game runs `Init` again, which replaces the parts and the points in them, so the
    // score is first put where it outlasts them.
    settings.campaignScore = score;
    // Indices run from 0 to kMissionCount - 1. Winning the last mission makes the index equal to
    // kMissionCount, and the return below keeps that value from being opened as a mission.
    if (++settings.missionIndex >= kMissionCount) {
        GameModeChange{GameModeChange::Step::EndGame}.Post();
        return;
    }
    OpenCurrentMission();
    ChangeInterface{kBriefingScreen, {0, 0}}.Post();
}

} // namespace

struct CKGameHud::Parts {
    // Must stay the first member: members are initialised in the order of declaration, and all the
    // others are built from it.
    const CKInterface& screen;

    CKHudSight sight{screen};
    CKHudScore score{screen};
    CKHudVitals vitals{screen};
    CKHudWeapons weapons{screen};
    CKHudRings rings{screen};
    CKHudMarkers markers{screen};
    CKHudIndicators indicators{screen};
    CKHudLock lock{screen};
    CKHudAnnouncer announcer{screen};
};

// The constructor and destructor stand in this file because the header only declares `Parts`, and
// the unique_ptr needs the whole type to delete it.
CKGameHud::CKGameHud() = default;

CKGameHud::~CKGameHud() = default;

Status CKGameHud::Init()
{
    TakeWindows("game.int");
    SetCursor("hidden");
    for (const auto& window : windows)
        window->scaledCoordinates = true;
    // Comes after `TakeWindows`, since element handles look their windows up when they are made
    // and keep the pointers. Replacing the whole struct also drops the state left from the last
    // game.
    parts = std::make_unique<Parts>(Parts{*this});
    return Status::Ok;
}

void CKGameHud::Show(bool show)
{
    CKInterface::Show(show);
    parts->vitals.SetAlarms(show);
    if (show)
        kWeaponInfoWanted.Post();
}

Status CKGameHud::Update(float dt)
{
    // Runs before the messages are read, so a defeat that they bring about reaches the pulse one
    // frame later.
    parts->vitals.Pulse(dt, parts->announcer.IsLost());
    // The arrows keep to the aim point of the frame before.
    const Vec2 arrowsAim = parts->sight.Aim();
    ReadMessages();

    // Read again, because an `AimPoint` message may just have changed it.
    const Vec2 aim = parts->sight.Aim();
    parts->sight.Update();
    parts->score.Update(aim, dt);
    parts->weapons.Update(aim, dt);
    parts->lock.Update(aim, dt);
    parts->markers.Update();
    parts->indicators.Update(arrowsAim, dt);
    parts->rings.Update(aim);
    parts->vitals.Update(aim);
    // Takes frameTime, not the dt that the other parts get. An empty result means that there is
    // nothing to end yet.
    if (const auto result = parts->announcer.Update(frameTime))
        *result == BigMessage::Kind::Victory ? EndInVictory(GetScore()) : EndInDefeat();

    // Comes last, so that the windows are updated with what the parts have set in this frame.
    CKInterface::Update(dt);
    return Status::Ok;
}

void CKGameHud::ReadMessages()
{
    // These parts are told of the new frame before any of its messages reaches them. That holds
    // during a pause too, when the manager calls this method without `Update`.
    parts->sight.BeginFrame();
    parts->rings.BeginFrame();
    parts->markers.BeginFrame();
    parts->indicators.BeginFrame();
    parts->lock.BeginFrame();

    for (const BonusEffect& bonus : BonusEffect::Posted())
        parts->weapons.Take(bonus);
    for (const WeaponUpgrade& upgrade : WeaponUpgrade::Posted())
        parts->weapons.Take(upgrade);
    for (const CKMessage& message : Messages(kHudChannel))
        Read(message);

    // The cheat that wins a mission.
    for (const ActionKey& key : ActionKey::Posted())
        if (key.action == "go" && key.pressed && IsShown())
            parts->announcer.TakeVictoryKey();
}

// The first type that recognises the message takes it, and the rest are not asked. The screen
// manager reads the same channel, so a message that matches nothing here is simply passed over.
void CKGameHud::Read(const CKMessage& message)
{
    if (const auto indicator = EdgeIndicator::Read(message)) {
        parts->indicators.Take(*indicator);
    } else if (const auto box = TargetBox::Read(message)) {
        box->kind == TargetBox::Kind::InView ? parts->markers.Take(*box) : parts->sight.Take(*box);
    } else if (const auto marker = RocketMarker::Read(message)) {
        marker->kind == RocketMarker::Kind::InView ? parts->markers.Take(*marker) : parts->lock.Take(*marker);
    } else if (const auto candidate = LockCandidate::Read(message)) {
        parts->lock.Take(*candidate);
    } else if (const auto aim = AimPoint::Read(message)) {
        parts->sight.Take(*aim);
    } else if (const auto gauge = Gauge::Read(message)) {
        gauge->kind == Gauge::Kind::PermanentField ? parts->vitals.Take(*gauge) : parts->rings.Take(*gauge);
    } else if (const auto hullDamage = HullDamage::Read(message)) {
        // The part must take the new value first, because `OnDamage` reads it back through `Hull`.
        parts->vitals.Take(*hullDamage);
        OnDamage();
    } else if (const auto planetDamage = PlanetDamage::Read(message)) {
        parts->vitals.Take(*planetDamage);
        OnDamage();
    } else if (const auto score = Score::Read(message)) {
        parts->score.Take(*score);
    } else if (const auto big = BigMessage::Read(message)) {
        parts->announcer.Take(*big);
    } else if (const auto small = SmallMessage::Read(message)) {
        parts->announcer.Take(*small);
    } else if (const auto light = UpgradeLight::Read(message)) {
        parts->weapons.Take(*light);
    } else if (kAimRangeChanged.Is(message)) {
        parts->sight.SwapCrosshair();
    } else if (kRocketsSent.Is(message)) {
        parts->lock.Drop();
    }
}

void CKGameHud::OnDamage()
{
    // Messages are also read while the game is paused and the HUD hidden; damage heard then must
    // not start the alarms.
    parts->vitals.SetAlarms(IsShown());
    // Either one is enough: a hull at 0 loses the mission even if the planet stands at 80.
    if (Hull() <= 0.0f || PlanetHealth() <= 0.0f)
        parts->announcer.DeclareDefeat();
}

void CKGameHud::ShowBars(bool planet, bool shield)
{
    parts->vitals.ShowBars(planet, shield);
}

float CKGameHud::Hull() const
{
    return parts->vitals.Hull();
}

float CKGameHud::PlanetHealth() const
{
    return parts->vitals.PlanetHealth();
}

int CKGameHud::GetScore() const
{
    return parts->score.Points();
}

void CKGameHud::ResetScore()
{
    parts->score.SetPoints(0);
}
