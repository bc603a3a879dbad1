/*
 * Drives the player's mouse and the deaths of ships by a count of steps. The constructor makes the
 * ships too tough to be shot down and hooks `Step` into `beforeFrame`; `Step` then sweeps the view
 * and picks victims.
 */
#include "bench/SteadyFight.h"

#include "Korvel/render/KGraphics.h"
#include "Korvel/scene/KSceneGlobals.h"
#include "enemies/KFighter.h"
#include "tests/rig/Playthrough.h"
#include "tests/support/Hands.h"

namespace {

constexpr float kEndlessHull = 1e6f;
constexpr int kFramesPerKill = 60;
constexpr int kFramesPerSweep = 120;
constexpr int kLastDogfighter = 7;

// The dogfighter that is nearest to the middle of the picture.
CKFighter* Victim()
{
    // Alignment is the cosine between view direction and fighter, 1 in the middle of the picture.
    CKFighter* victim = nullptr;
    float bestAlignment = -1.0f;
    for (CKGameObject* object : fighterList) {
        auto* fighter = dynamic_cast<CKFighter*>(object);
        if (!fighter || !fighter->IsActive() || fighter->type > kLastDogfighter)
            continue;
        const float alignment = Dot(Normalize(fighter->position), renderer.GetViewDirection());
        if (alignment > bestAlignment) {
            bestAlignment = alignment;
            victim = fighter;
        }
    }
    return victim;
}

} // namespace

SteadyFight::SteadyFight(Playthrough& play) : play(play)
{
    // Ships that arrive later keep their own hull. Those at 0 are skipped, or they would come back
    // to life.
    for (CKGameObject* object : fighterList)
        if (auto* ship = dynamic_cast<CKShip*>(object); ship && ship->hull > 0.0f)
            ship->hull = ship->hullMax = kEndlessHull;
    hands::PressMouse(hands::MouseButton::Left);
    hands::PressMouse(hands::MouseButton::Right);
    play.beforeFrame = [this] { Step(); };
}

SteadyFight::~SteadyFight()
{
    // The hook captures `this`, so it must not outlive the object.
    play.beforeFrame = nullptr;
    hands::ReleaseMouse(hands::MouseButton::Left);
    hands::ReleaseMouse(hands::MouseButton::Right);
}

void SteadyFight::Step()
{
    // The first sweep is half as long, which centres the swing on the starting view: steps 0 to 59
    // go right, 60 to 179 left, 180 to 299 right.
    const bool rightward = (frame + kFramesPerSweep / 2) / kFramesPerSweep % 2 == 0;
    hands::MoveMouse({rightward ? 1 : -1, 0});
    if (frame % kFramesPerKill == 0)
        if (CKFighter* victim = Victim())
            victim->SelfDestruct();
    ++frame;
}
