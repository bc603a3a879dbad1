/*
 * Handles what hits do to a destroyer: hull damage that starts fires, then the kill, the blasts
 * while it dies and the final explosion. Score, bonus and kill report wait for Explode, not Die.
 */
#include "enemies/KDestroyer.h"

#include "Korvel/core/KRandom.h"
#include "Korvel/messages/KWorldMessages.h"
#include "enemies/KExplosionPool.h"

namespace {

constexpr int kPoints = 100;
constexpr float kScrapSpeed = 2.0f; // what the scrap keeps of its motion

} // namespace

void CKDestroyer::DamageHull(float damage)
{
    hull -= damage * ArmourFactor();
    if (hull < hullMax && !fires.empty())
        CatchFire();
}

// Somewhere amidships, a little below the deck.
void CKDestroyer::CatchFire()
{
    Fire& fire = fires[RandomBelow(static_cast<int>(fires.size()))];
    // A hit that draws a fire already burning adds none. With three of four alight, only one hit
    // in four starts the last.
    if (fire.smoke.IsShown())
        return;
    const Vec3 half = hullPart->GetBoundingBox().GetHalfExtent();
    fire.offset = {1.0f + half.x * RandomBetween(-0.15f, 0.15f), half.y * RandomBetween(-0.4f, 0.4f),
                   RandomBetween(-1.0f, -0.5f)};
    fire.smoke.Start(ToWorld(fire.offset), forward * kSmokeSpeed, CKSpray::kEndless);
}

void CKDestroyer::Die()
{
    PraiseLockedKill();
    StartDying();
    SoundEvent{"destroyer_exp", position}.Post();
}

void CKDestroyer::Blast(const Vec3& point)
{
    SmallExplosion{kSilentScrapPool, point, forward * kScrapSpeed}.Post();
}

void CKDestroyer::Explode()
{
    Score{kPoints}.Post();
    BigExplosion{kBigWreckPool, position}.Post();
    BonusChance{position}.Post();
    KillReport{KillReport::Kind::Escort, fleetNumber}.Post();
    for (const auto& drone : fighters)
        if (drone->IsActive())
            drone->SelfDestruct();
    // The smoke was started as endless, so it has to be stopped here.
    for (Fire& fire : fires)
        fire.smoke.Stop();
}
