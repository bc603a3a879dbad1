/*
 * Decides which weapons the ship carries and passes bonuses, damage and view keys on to them. All
 * four weapon objects exist throughout, and a change of kind takes up the one whose line matches
 * and puts the other of its pair away. In each update the keys and bonuses are read before the
 * weapons run, so a new kind or reach counts in the same frame. Changes of kind go through
 * SelectWeapons, which compares the new numbers with the current ones and leaves an unchanged pair
 * alone. The resulting view and weapon ranges are written to settings.
 */
#include "player/KWeaponSystem.h"

#include "Korvel/audio/KAudio.h"
#include "Korvel/core/KRandom.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/messages/KCombatMessages.h"
#include "Korvel/messages/KHudMessages.h"
#include "Korvel/messages/KInputMessages.h"
#include "Korvel/messages/KWorldMessages.h"
#include "player/KBeamLasers.h"
#include "player/KBoltLasers.h"
#include "player/KRockets.h"
#include "player/KSpaceCamera.h"
#include "player/KSteering.h"

namespace {

using Line = WeaponUpgrade::Kind;

// A kind's number is its place in its table. Each line is carried by one of the four weapons, and its bonus
// leads from level to level.
struct WeaponKind {
    Line line;
    int level;
    FirePattern pattern;
};

// The rows do not follow the levels: Laser1 climbs through kinds 1, 0, 3, 4 and 2. Its levels 1
// and 2 both come to 10 shots a second, and levels 3, 4 and 5 to 20, in volleys of 1, 2 and 4.
// Moving a row changes which weapon a number selects.
constexpr std::array<WeaponKind, 10> kLaserKinds{{
    {Line::Laser1, 2, {.guns = 2, .gunsPerVolley = 2, .interval = 0.2f}},
    {Line::Laser1, 1, {.guns = 2, .gunsPerVolley = 1, .interval = 0.1f}},
    {Line::Laser1, 5, {.guns = 4, .gunsPerVolley = 4, .interval = 0.2f}},
    {Line::Laser1, 3, {.guns = 4, .gunsPerVolley = 1, .interval = 0.05f}},
    {Line::Laser1, 4, {.guns = 4, .gunsPerVolley = 2, .interval = 0.1f}},
    {Line::Laser2, 2, {.guns = 2, .gunsPerVolley = 2, .interval = 0.6f}},
    {Line::Laser2, 1, {.guns = 2, .gunsPerVolley = 1, .interval = 0.3f}},
    {Line::Laser2, 5, {.guns = 4, .gunsPerVolley = 4, .interval = 0.6f}},
    {Line::Laser2, 3, {.guns = 4, .gunsPerVolley = 1, .interval = 0.15f}},
    {Line::Laser2, 4, {.guns = 4, .gunsPerVolley = 2, .interval = 0.3f}},
}};

constexpr std::array<WeaponKind, 7> kRocketKinds{{
    {Line::Rocket1, 2, {.guns = 2, .gunsPerVolley = 2, .interval = 0.8f}},
    {Line::Rocket1, 1, {.guns = 2, .gunsPerVolley = 1, .interval = 0.4f, .firstGun = 1}},
    {Line::Rocket1, 5, {.guns = 4, .gunsPerVolley = 4, .interval = 0.8f}},
    {Line::Rocket1, 3, {.guns = 4, .gunsPerVolley = 1, .interval = 0.2f}},
    {Line::Rocket1, 4, {.guns = 4, .gunsPerVolley = 2, .interval = 0.4f}},
    {Line::Rocket2, 2, {.guns = 2, .gunsPerVolley = 2, .interval = 0.8f, .shotsPerGun = 3}},
    {Line::Rocket2, 1, {.guns = 2, .gunsPerVolley = 1, .interval = 0.4f, .shotsPerGun = 3, .firstGun = 1}},
}};

constexpr int kNoRockets = -1; // as missions have it
constexpr float kBonusRateFactor = 2.0f;

const WeaponKind* FindKind(std::span<const WeaponKind> kinds, int number)
{
    return number >= 0 && number < std::ssize(kinds) ? &kinds[number] : nullptr;
}

// One level up that line, or its first level for a weapon of any other. The top level stays.
int Upgraded(std::span<const WeaponKind> kinds, int number, Line line)
{
    // From rocket kind 5, which is level 2 of Rocket2, a Rocket1 bonus leads to level 1 of
    // Rocket1, kind 1. Another Rocket2 bonus looks for level 3, finds no such row, and gives 5
    // again.
    const WeaponKind* kind = FindKind(kinds, number);
    const int level = kind && kind->line == line ? kind->level + 1 : 1;
    for (int next = 0; next < std::ssize(kinds); ++next)
        if (kinds[next].line == line && kinds[next].level == level)
            return next;
    return number;
}

// The weapon takes up the kind if that is of its line, and is put away otherwise. True if it is in use now.
bool Equip(CKWeapon& weapon, Line line, const WeaponKind* kind, CKWeaponSystem::Occasion occasion)
{
    const bool atOnce = occasion == CKWeaponSystem::Occasion::StartOfGame;
    // Both weapons of a pair come through here on a change of kind, so neither keeps a raised
    // rate. The other pair keeps its own.
    weapon.rateFactor = 1.0f;
    if (kind && kind->line == line)
        weapon.TakeUp(kind->pattern, atOnce);
    else
        weapon.PutAway(atOnce);
    return weapon.IsActive();
}

} // namespace

CKWeaponSystem::CKWeaponSystem()
    : lasers(std::make_unique<CKBoltLasers>()), beamLasers(std::make_unique<CKBeamLasers>()),
      rockets(std::make_unique<CKRockets>(CKRockets::Line::Single)),
      rockets2(std::make_unique<CKRockets>(CKRockets::Line::Swarm))
{
}

CKWeaponSystem::~CKWeaponSystem() = default;

std::array<CKWeapon*, 4> CKWeaponSystem::Weapons() const
{
    return {lasers.get(), rockets.get(), rockets2.get(), beamLasers.get()};
}

Status CKWeaponSystem::Init()
{
    bombSound = audio.GetSound("bomb.wav", SoundMode::Plain);
    incSound = audio.GetSound("inc.wav", SoundMode::Plain);
    decSound = audio.GetSound("dec.wav", SoundMode::Plain);
    settings.viewRange = lasers->GetViewRange();
    return Report(AllOf({lasers->Init(), beamLasers->Init(), rockets->Init(), rockets2->Init()}));
}

Status CKWeaponSystem::Update(float dt)
{
    // Only the first query of the frame is looked at.
    if (const auto queries = WeaponQuery::Posted(); queries.Any() && (*queries.begin()).weapon == 0)
        kLasersNamed.Post();
    if (IsPlayerInControl())
        ReadViewKeys();
    ReadUpgrades();
    for (CKWeapon* weapon : Weapons())
        weapon->Update(dt);
    return Status::Ok;
}

// "weapons1" steps in, from behind the ship to the cockpit to long range, and "weapons2" steps out again.
void CKWeaponSystem::ReadViewKeys()
{
    for (const ActionKey& key : ActionKey::Posted()) {
        if (!key.pressed)
            continue;
        const bool stepIn = key.action == "weapons1";
        const bool stepOut = key.action == "weapons2";
        // cockpitView is true while the view is from behind the ship. From there stepIn leads to
        // the cockpit, and the next press to long range; stepOut leaves long range first and then
        // the cockpit. The key "weapons" switches long range in either view.
        if (stepIn && cockpitView) {
            cockpitView = false;
            incSound->Restart();
        } else if (key.action == "weapons" || (lasers->longRange ? stepOut : stepIn)) {
            ToggleLongRange();
        } else if (stepOut && !cockpitView) {
            cockpitView = true;
            decSound->Restart();
        }
    }
}

void CKWeaponSystem::ToggleLongRange()
{
    // All four are switched together, even those put away, so a weapon taken up later has the
    // current reach, and lasers can answer for the rest.
    for (CKWeapon* weapon : Weapons())
        weapon->longRange = !weapon->longRange;
    settings.viewRange = lasers->GetViewRange();
    kAimRangeChanged.Post();
    kViewRangeChanged.Post();
    (lasers->longRange ? incSound : decSound)->Restart();
}

void CKWeaponSystem::ReadUpgrades()
{
    int newLaserKind = laserKind;
    int newRocketKind = rocketKind;
    // PostLevels posts this same message with a level of 1 or more, so a bonus for a weapon line
    // is told by its level of 0. Without that test the weapons would climb a level on their own
    // report.
    for (const WeaponUpgrade& upgrade : WeaponUpgrade::Posted()) {
        if (upgrade.kind == Line::Rate)
            DoubleFireRate();
        else if (upgrade.kind == Line::Targeting)
            EnableTargeting();
        else if (upgrade.level)
            continue; // our own word to the HUD
        else if (upgrade.kind == Line::Laser1 || upgrade.kind == Line::Laser2)
            newLaserKind = Upgraded(kLaserKinds, laserKind, upgrade.kind);
        else
            newRocketKind = Upgraded(kRocketKinds, rocketKind, upgrade.kind);
    }
    SelectWeapons(newLaserKind, newRocketKind, Occasion::Upgrade);
}

void CKWeaponSystem::DoubleFireRate()
{
    // The factor is set, not multiplied, so a second bonus adds nothing.
    for (CKWeapon* weapon : Weapons())
        weapon->rateFactor = kBonusRateFactor;
    UpgradeLight{UpgradeLight::Kind::LaserRate, true}.Post();
    if (rocketKind != kNoRockets)
        UpgradeLight{UpgradeLight::Kind::RocketRate, true}.Post();
}

void CKWeaponSystem::EnableTargeting()
{
    rockets->targeting = rockets2->targeting = true;
    if (rocketKind != kNoRockets)
        UpgradeLight{UpgradeLight::Kind::Targeting, true}.Post();
}

void CKWeaponSystem::SelectWeapons(int newLaserKind, int newRocketKind, Occasion occasion)
{
    // This must come before the two calls below, which overwrite the kinds it compares.
    if (occasion == Occasion::Upgrade && (newLaserKind != laserKind || newRocketKind != rocketKind))
        bombSound->Restart();
    if (newLaserKind != laserKind)
        SelectLasers(newLaserKind, occasion);
    if (newRocketKind != rocketKind)
        SelectRockets(newRocketKind, occasion);
}

void CKWeaponSystem::SelectLasers(int number, Occasion occasion)
{
    laserKind = number;
    UpgradeLight{UpgradeLight::Kind::LaserRate, false}.Post();

    const WeaponKind* kind = FindKind(kLaserKinds, number);
    // Both calls are needed: going from kind 4 to kind 6 puts lasers away and takes beamLasers up.
    // Just the one in use writes its range; with neither in use the last range stays.
    if (Equip(*lasers, Line::Laser1, kind, occasion))
        settings.laserRange = lasers->GetRange();
    if (Equip(*beamLasers, Line::Laser2, kind, occasion))
        settings.laserRange = beamLasers->GetRange();
}

void CKWeaponSystem::SelectRockets(int number, Occasion occasion)
{
    rocketKind = number;
    rockets->targeting = rockets2->targeting = false;
    UpgradeLight{UpgradeLight::Kind::RocketRate, false}.Post();
    UpgradeLight{UpgradeLight::Kind::Targeting, false}.Post();

    const WeaponKind* kind = FindKind(kRocketKinds, number);
    Equip(*rockets, Line::Rocket1, kind, occasion);
    Equip(*rockets2, Line::Rocket2, kind, occasion);
    if (kind)
        settings.rocketRange = CKRockets::GetRocketRange();
}

void CKWeaponSystem::SetWeaponsBroken(bool broken)
{
    if (!broken) {
        // The repair goes to all four, in use or not.
        for (CKWeapon* weapon :
             std::initializer_list<CKWeapon*>{lasers.get(), beamLasers.get(), rockets.get(), rockets2.get()})
            weapon->SetMalfunction(false);
        return;
    }
    // With launchers in use the damage goes to them or to the lasers at even odds; without them it
    // goes to the lasers every time.
    CKWeapon& guns = lasers->IsActive() ? *lasers : *beamLasers;
    CKWeapon& launchers = rockets->IsActive() ? *rockets : *rockets2;
    (launchers.IsActive() && RandomBelow(2) == 1 ? launchers : guns).SetMalfunction(true);
}

void CKWeaponSystem::PostLevels() const
{
    // FindKind gives null for a weapon the ship does not have, and nothing is posted for it.
    for (const WeaponKind* kind : {FindKind(kLaserKinds, laserKind), FindKind(kRocketKinds, rocketKind)})
        if (kind)
            WeaponUpgrade{kind->line, kind->level}.Post();
}
