/*
 * Gives every ship its common life: building, arms, health, hits, engine sound and the marks on
 * the player's display. Init must succeed before Update or SetHealth does anything. Each frame
 * Update notes where the ship stands, lets Advance move it, and then updates the magazines. Defend
 * recharges the shield and tests the player's shots against the distance moved since that note,
 * which leads to Flinch or Die.
 */
#include "enemies/KShip.h"

#include "Korvel/audio/KAudio.h"
#include "Korvel/core/KRandom.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/core/KStrings.h"
#include "enemies/KShotTest.h"

#include <algorithm>

namespace {

constexpr std::string_view kEngine = "engine";
constexpr float kShieldFadeRate = 125.0f;
constexpr int kLockOnPixels = 100; // either side of the screen's centre

int Percent(float value, float maximum)
{
    // A ship without a shield has a maximum of zero and shows 0 instead of dividing by it.
    return maximum == 0.0f ? 0 : Truncate(value / maximum * 100.0f);
}

} // namespace

// Types count from 0 and model names from 1, so type 0 of a class "fighter" is "fighter1". The
// name serves for the shell's file and as the key of the displayed name.
CKShip::CKShip(std::string_view className, int type)
    : CKGameObject(std::string(className)), type(type), modelName(name + std::to_string(type + 1LL))
{
}

CKShip::~CKShip()
{
    // The engine sound is reserved for this ship alone and has to be given back.
    ReleaseEngineSound();
}

Status CKShip::Init()
{
    const Status status = Report(Build());
    active = built = !Failed(status);
    return status;
}

Status CKShip::Update(float dt)
{
    if (!built)
        return Status::Ok;
    // Has to come before Advance, or the step that TestShots computes would miss this frame's
    // movement.
    frameStart = position;
    Advance(dt);
    for (const auto& magazine : magazines)
        magazine->Update(dt);
    return Status::Ok;
}

// The hull is the part that bears the class's name, and so is the shell's skin.
Status CKShip::LoadHull(std::string_view fileName, float modelScale)
{
    if (Failed(LoadParts(fileName, settings.noVE ? AnimatedParts::Skip : AnimatedParts::Keep)))
        return Status::Fail;
    SetScale(modelScale);
    hullPart = FindPart(name);
    return Require(hullPart, fileName, name);
}

Status CKShip::LoadShieldShell()
{
    if (Failed(shieldShell.Load(modelName + "_sh.adf", name)))
        return Status::Fail;
    // Takes over the ship's scale, so LoadHull has to come first.
    shieldShell->SetScale(scale);
    return Status::Ok;
}

CKBattery CKShip::Arm(const BatteryKind& kind, float mountScale)
{
    if (kind.mounts.empty())
        return {};
    // Batteries with the same ammunition share one magazine, but each beam battery gets its own.
    if (kind.ammunition.family != EnemyShotKind::Beam)
        for (const auto& magazine : magazines)
            if (magazine->Holds() == kind.ammunition)
                return {*this, *magazine, kind, mountScale};
    // Rockets are updated after the guns.
    const auto isRocket = [](const auto& magazine) {
        return magazine->Holds().family == EnemyShotKind::Rocket;
    };
    const auto place = kind.ammunition.family == EnemyShotKind::Rocket
                           ? magazines.end()
                           : std::ranges::find_if(magazines, isRocket);
    // Anything but a rocket goes in before the first rocket, so guns and rockets take a beam
    // between them. The magazines are held by pointer, so references in earlier batteries survive
    // the insertion.
    CKMagazine& magazine = **magazines.insert(place, std::make_unique<CKMagazine>(kind.ammunition));
    return {*this, magazine, kind, mountScale};
}

void CKShip::SetHealth(float newHull, float newShield, float newRegen)
{
    if (!built)
        return;
    // A positive hull is only a signal: the hull and the recharge rate then come from toughness.
    // Zero or less is taken as given, which is how Park empties the ship.
    const Toughness given = newHull > 0.0f ? toughness : Toughness{newHull, newShield, newRegen};
    hull = hullMax = given.hull;
    shield = given.shield;
    shieldMax = newShield;
    shieldRegen = given.regen;

    if (hull > 0.0f)
        ReserveEngineSound();
    CKSound* engine = EngineSound();
    if (!engine)
        return;
    if (hull > 0.0f) {
        engine->SetPosition(position, Velocity());
        engine->Play(Playback::Loop);
    } else {
        // The sound stops but stays reserved, ready for the next SetHealth with a hull.
        engine->Stop();
    }
}

void CKShip::Park()
{
    SetActive(false);
    SetHealth(0.0f, 0.0f, 0.0f);
}

void CKShip::Defend(float dt)
{
    if (hull <= 0.0f)
        return;
    // A shield that has been shot down to zero does not recharge.
    if (shield > 0.0f)
        shield = std::min(shield + shieldRegen * dt, shieldMax);
    // A shot that rests in the ship during a pause would hit it again in every frame.
    if (dt > 0.0f && IsVulnerable())
        TestShots();
}

void CKShip::TestShots()
{
    const Vec3 step = position - frameStart;
    for (const PlayerShot& shot : PlayerShot::InFlight()) {
        const auto point = TakeHit(*this, shot, step);
        if (!point)
            continue;
        // What a shot has left over after breaking the shield is lost: 20 damage on a shield of 5
        // leaves the hull untouched.
        if (shield > 0.0f)
            shield = std::max(shield - shot.damage, 0.0f);
        else
            DamageHull(shot.damage);
        AnswerShot(shot, *point);

        // Shots left in the list are not tested against a dead ship, so Die runs once here.
        if (hull <= 0.0f) {
            Die();
            return;
        }
        // The hit that takes the last of the shield does not light the shell.
        if (shield > 0.0f && shieldShell.IsLoaded())
            shieldShell.Flash(kShieldFadeRate);
        Flinch();
    }
}

float CKShip::ArmourFactor()
{
    constexpr float kUsual = 0.9f;
    // The first draw only decides; above 0.9 a second, independent draw becomes the factor, so it
    // can also fall below 0.9.
    return RandomUnit() > kUsual ? RandomUnit() : kUsual;
}

void CKShip::AnswerShot(const PlayerShot& shot, const Vec3& point)
{
    ShotHit{shot.weaponId, shot.tag, point}.Post();
}

void CKShip::PraiseLockedKill() const
{
    if (lockCount > 0)
        SmallMessage{SmallMessage::Kind::Destroyed}.Post();
}

void CKShip::UpdateShieldShell(float dt)
{
    if (!shieldShell.IsShown())
        return;
    // The shell is an object of its own and has to be given the ship's attitude and place in every
    // frame it shows.
    shieldShell->SetPartsLocalMatrix(orientation);
    shieldShell->SetPosition(position);
    shieldShell.Update(dt);
}

void CKShip::PostTargetBoxes(const CKSighting& sighting) const
{
    TargetBox box{.kind = TargetBox::Kind::InView,
                  .lead = sighting.LeadPoint(Velocity(), settings.laserRange),
                  .centre = sighting.Point(),
                  .name = stringTable[modelName],
                  .hullPercent = Percent(hull, hullMax),
                  .shieldPercent = Percent(shield, shieldMax),
                  .full = true};
    box.Post();
    // A ship under aim posts both kinds, first InView and then UnderAim. The rocket marker below
    // does the same, with a lead point for the rockets' range.
    if (sighting.IsUnderLaserAim()) {
        box.kind = TargetBox::Kind::UnderAim;
        box.Post();
    }

    RocketMarker marker{RocketMarker::Kind::InView, sighting.LeadPoint(Velocity(), settings.rocketRange),
                        sighting.Point()};
    marker.Post();
    if (sighting.IsUnderRocketAim()) {
        marker.kind = RocketMarker::Kind::UnderAim;
        marker.Post();
    }

    if (sighting.IsNearCentre(kLockOnPixels) && kTargetingOn.Posted())
        LockCandidate{Id()}.Post();
}

CKSound* CKShip::EngineSound() const
{
    const auto found = names.find(kEngine);
    return found == names.end() ? nullptr : found->second;
}

void CKShip::ReserveEngineSound()
{
    // Without the second test, each SetHealth with a hull would ask for another exclusive sound.
    if (!engineSoundFile.empty() && !EngineSound())
        names.emplace(kEngine, audio.GetSound(engineSoundFile, SoundMode::Spatial, SoundUse::Exclusive));
}

// The sound is forgotten too, since another ship may take it next.
void CKShip::ReleaseEngineSound()
{
    if (CKSound* engine = EngineSound()) {
        engine->Stop();
        engine->SetInUse(false);
        // With the entry gone a second release finds nothing, so the destructor may follow an
        // earlier call.
        names.erase(names.find(kEngine));
    }
}
