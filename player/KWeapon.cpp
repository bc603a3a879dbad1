#include "player/KWeapon.h"

#include "Korvel/audio/KAudio.h"
#include "Korvel/core/KRandom.h"
#include "Korvel/messages/KCombatMessages.h"
#include "Korvel/messages/KHudMessages.h"
#include "Korvel/messages/KInputMessages.h"
#include "player/KSteering.h"

namespace {

constexpr float kHeatPerVolley = 0.07f;
constexpr float kCoolingRate = 0.3f;

} // namespace

Status CKWeapon::Init()
{
    click = audio.GetSound("fake.wav", SoundMode::Plain, SoundUse::Exclusive);
    built = !Failed(rack.Load()) && !Failed(Build());
    return Report(built ? Status::Ok : Status::Fail);
}

Status CKWeapon::Update(float dt)
{
    if (!built)
        return Status::Ok;

    axes = ViewAxes::Current();
    FlyShots(dt);

    rack.Hang(axes);
    const bool ready = rack.IsReady();
    rack.Move(axes, ready && PullTrigger(dt), dt);
    if (ready)
        PostAim();

    timeSinceShot += dt;
    ReadFireKey();
    ShowShots(dt);
    rack.Show(dt);
    return Status::Ok;
}

void CKWeapon::TakeUp(const FirePattern& newPattern, bool atOnce)
{
    active = true;
    pattern = newPattern;
    nextGun = pattern.firstGun;
    rack.SetGunCount(pattern.guns);
    if (atOnce)
        rack.ReadyAtOnce();
    else
        rack.Deploy();
}

void CKWeapon::PutAway(bool atOnce)
{
    active = false;
    if (atOnce)
        rack.StowAtOnce();
    else
        rack.Stow();
}

void CKWeapon::SetMalfunction(bool broken)
{
    if (built && (broken ? rack.BreakOne() : rack.Repair()))
        SmallMessage{broken ? SmallMessage::Kind::WeaponDamaged : SmallMessage::Kind::WeaponsRepaired}.Post();
}

bool CKWeapon::PullTrigger(float dt)
{
    if (!fireRequested) {
        heat = std::max(0.0f, heat - kCoolingRate * dt);
        if (active)
            WeaponHeat{heat}.Post();
        return false;
    }
    const float interval = pattern.interval * (longRange ? 2.0f : 1.0f) / rateFactor;
    return active && timeSinceShot > interval && FireVolley();
}

bool CKWeapon::FireVolley()
{
    const std::optional<int> firstSlot = FindFreeSlots(nextGun);
    if (!firstSlot)
        return false;

    heat = std::min(1.0f, heat + kHeatPerVolley);
    WeaponHeat{heat}.Post();

    bool anyFired = false;
    for (int i = 0; i < pattern.gunsPerVolley; ++i)
        anyFired |= FireGun(nextGun + i, *firstSlot + i);
    nextGun = (nextGun + pattern.gunsPerVolley) % pattern.guns;
    timeSinceShot = 0.0f;

    OnVolley(anyFired);
    if (!anyFired)
        click->Play();
    return true;
}

bool CKWeapon::FireGun(int gun, int firstSlot)
{
    if (rack[gun].broken && RandomBelow(3) != 2) {
        rack[gun].fitting.Flash();
        return false;
    }
    OnGunFired(gun);
    for (int shot = 0; shot < pattern.shotsPerGun; ++shot)
        Launch(firstSlot + shot * pattern.gunsPerVolley, rack[gun].mount);
    return true;
}

void CKWeapon::ReadFireKey()
{
    // A release counts even during a pause, or the weapon would come out of it firing.
    for (const ActionKey& key : ActionKey::Posted())
        if (key.action == fireAction && (!key.pressed || IsPlayerInControl()))
            fireRequested = key.pressed;
}
