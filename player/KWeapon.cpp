/*
 * Runs a weapon's cycle of trigger, volley, jam and heat, and leaves the shots themselves to the
 * derived class. Each update flies the shots already out, then tries the trigger, and reads the
 * fire key last, so a press takes effect in the next update. FireVolley asks for free slots, draws
 * the jams, launches, and passes the turn to the next guns. A weapon that is put away goes on
 * updating, so that its shots fly on and its rack can move.
 */
#include "player/KWeapon.h"

#include "Korvel/audio/KAudio.h"
#include "Korvel/core/KRandom.h"
#include "Korvel/messages/KCombatMessages.h"
#include "Korvel/messages/KHudMessages.h"
#include "Korvel/messages/KInputMessages.h"
#include "player/KSteering.h"

#include <bitset>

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
    gunCycle = 0;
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

void CKWeapon::SetMalfunction(bool broken, bool quiet)
{
    if (!built)
        return;
    if (broken && rack.BreakOne())
        SmallMessage{SmallMessage::Kind::WeaponDamaged}.Post();
    if (!broken && rack.Repair() && !quiet)
        SmallMessage{SmallMessage::Kind::WeaponsRepaired}.Post();
}

bool CKWeapon::PullTrigger(float dt)
{
    if (!fireRequested) {
        heat = std::max(0.0f, heat - kCoolingRate * dt);
        if (active)
            WeaponHeat{heat}.Post();
        return false;
    }
    // With an interval of 0.2 s, long range gives 0.4 s, and a rateFactor of 2 brings that back to
    // 0.2 s.
    const float interval = pattern.interval * (longRange ? 2.0f : 1.0f) / rateFactor;
    return active && timeSinceShot > interval && FireVolley();
}

bool CKWeapon::FireVolley()
{
    const int firstGun = NextGun();
    const std::optional<int> firstSlot = FindFreeSlots(firstGun);
    // Heat, turn and timer are still untouched here, so with the key held down the same volley is
    // tried again in the next update.
    if (!firstSlot)
        return false;

    heat = std::min(1.0f, heat + kHeatPerVolley);
    WeaponHeat{heat}.Post();

    std::bitset<CKGunRack::kMostGuns> fires;
    for (int shot = 0; shot < pattern.Shots(); ++shot) {
        // Shots go round the guns, and a gun's jam is drawn in the first round only. Two guns with
        // three shots each launch shots 0, 2 and 4 from gun 0 and 1, 3 and 5 from gun 1, so a
        // jammed gun loses all three.
        const int gun = firstGun + shot % pattern.gunsPerVolley;
        if (shot < pattern.gunsPerVolley)
            fires[gun] = !Jams(gun);
        if (fires[gun])
            Launch(*firstSlot + shot, rack[gun].mount);
    }
    for (int gun = 0; gun < pattern.guns; ++gun)
        if (fires[gun])
            OnGunFired(gun);
    PassTurn();
    timeSinceShot = 0.0f;

    OnVolley(fires.any());
    if (fires.none())
        click->Play();
    return true;
}

int CKWeapon::NextGun() const
{
    if (pattern.Alternates())
        return alternate ? 1 - pattern.firstGun : pattern.firstGun;
    return gunCycle;
}

void CKWeapon::PassTurn()
{
    if (pattern.Alternates())
        alternate = !alternate;
    else
        gunCycle = (gunCycle + pattern.gunsPerVolley) % pattern.guns;
}

bool CKWeapon::Jams(int gun)
{
    const bool jams = rack[gun].broken && RandomBelow(3) != 2;
    if (jams)
        rack[gun].fitting.Flash();
    return jams;
}

void CKWeapon::ReadFireKey()
{
    // PullTrigger has seen the single shot's request once by now, so it ends here; the latch stays
    // until the key is released.
    if (fireLatched)
        fireRequested = false;

    for (const ActionKey& key : ActionKey::Posted()) {
        if (key.action != fireAction)
            continue;
        // A release counts even during a pause, or the weapon would come out of it firing.
        if (!key.pressed) {
            fireRequested = fireLatched = false;
        } else if (IsPlayerInControl() && !fireLatched) {
            fireRequested = true;
            fireLatched = trigger == Trigger::SingleShot;
        }
    }
}
