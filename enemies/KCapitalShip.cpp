/*
 * Plays out the death of a large ship. StartDying resets two clocks, and AdvanceDeath, called
 * while the ship is dying, uses one to space the blasts and the other to end it all.
 */
#include "enemies/KCapitalShip.h"

#include "Korvel/core/KRandom.h"

namespace {

constexpr float kDeathTime = 1.5f;
constexpr float kBlastInterval = 0.15f;

} // namespace

void CKCapitalShip::StartDying()
{
    dying = true;
    dyingTime = blastTimer = 0.0f;
}

void CKCapitalShip::AdvanceDeath(float dt)
{
    dyingTime += dt;
    blastTimer += dt;
    if (dyingTime >= kDeathTime) {
        dying = false;
        SetActive(false);
        ReleaseEngineSound();
        Explode();
    } else if (blastTimer > kBlastInterval) {
        blastTimer = 0.0f;
        Blast(RandomHullPoint());
    }
}

// Within the inner half of the hull's box, to the hundredth of a unit.
Vec3 CKCapitalShip::RandomHullPoint() const
{
    const Vec3 half = hullPart->GetBoundingBox().GetHalfExtent();
    Vec3 offset;
    // With a half extent of 4, the steps run from 0 to 399 and the offset from -2 to 1.99.
    for (int axis = 0; axis < 3; ++axis)
        offset[axis] = RandomBelow(Truncate(half[axis] * 100.0f)) * 0.01f - half[axis] * 0.5f;
    return ToWorld(offset);
}
