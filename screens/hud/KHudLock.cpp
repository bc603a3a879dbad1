/*
 * Picks a ship from the frame's candidates, times how long it is held and shows the ring for that
 * stage. BeginFrame must come before the frame's offers and Update after them, because Update
 * works on what has been collected. Below a full second the ship must keep offering itself; after
 * that the lock holds while the ship exists and is active.
 */
#include "screens/hud/KHudLock.h"

#include "Korvel/messages/KCombatMessages.h"
#include "Korvel/render/KGraphics.h"
#include "Korvel/scene/KGameObject.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kLockTime = 1.0f;
constexpr float kStageTime = 0.25f;

constexpr float kIdleSpin = -1.0f;
constexpr float kOnTargetSpin = -3.0f;
constexpr float kStageSpin = 3.0f;

} // namespace

CKHudLock::CKHudLock(const CKInterface& screen)
    : rings{{{screen, "targ2"}, {screen, "targ2_1"}, {screen, "targ2_2"}, {screen, "targ2_3"}}},
      stageSound(HudSound("done2.wav")), lockSound(HudSound("done.wav"))
{
    for (const CKElement& ring : rings)
        ring.Spin(&ring == &rings.front() ? kIdleSpin : kStageSpin);
}

void CKHudLock::BeginFrame()
{
    candidates.clear();
    underAim.reset();
}

void CKHudLock::Drop()
{
    target = ObjectId::None;
    lockTimer = 0.0f;
}

void CKHudLock::Update(Vec2 aim, float dt)
{
    if (lockTimer < kLockTime)
        ChooseTarget();

    const CKGameObject* ship = CKGameObject::Find(target);
    const bool held = lockTimer >= kLockTime || !candidates.empty();
    if (ship && ship->IsActive() && held) {
        Follow(*ship);
        lockTimer += dt;
        return;
    }
    // After Drop the target is already None, so the rockets are not told again.
    if (target != ObjectId::None)
        RocketLock{ObjectId::None}.Post();
    Drop();
    announced = false;
    Rest(aim);
}

void CKHudLock::ChooseTarget()
{
    // The present target is kept while it is still offered, whatever its place in the list; a new
    // one starts from zero.
    if (!candidates.empty() && std::ranges::find(candidates, target) == candidates.end()) {
        target = candidates.front();
        lockTimer = 0.0f;
    }
}

void CKHudLock::Follow(const CKGameObject& ship)
{
    // A ship behind the eye has no usable place on the screen, so all rings are hidden while the
    // timer in Update runs on.
    if (Dot(ship.GetPosition() - renderer.GetEyePosition(), renderer.GetViewDirection()) < 0.0f) {
        ShowRing(std::nullopt);
        return;
    }

    // At 0.6 seconds this is 2.4, so ring 2; from 1.0 on the clamp holds it at ring 3.
    const size_t stage = std::clamp<int>(Truncate(lockTimer / kStageTime), 0, std::ssize(rings) - 1);
    if (lockTimer >= kLockTime) {
        RocketLock{target}.Post();
        if (!std::exchange(announced, true)) {
            SmallMessage{SmallMessage::Kind::Targeted}.Post();
            lockSound->Restart();
        }
    } else if (stage > 0 && stage != shownRing) {
        stageSound->Restart();
    }
    ShowRing(stage, Scaled(renderer.ProjectToScreen(ship.GetPosition())));
}

void CKHudLock::Rest(Vec2 aim)
{
    rings.front().Spin(underAim ? kOnTargetSpin : kIdleSpin);
    ShowRing(0, underAim.value_or(aim));
}

void CKHudLock::ShowRing(std::optional<size_t> index, Vec2 centre)
{
    shownRing = index;
    for (size_t i = 0; i < rings.size(); ++i) {
        rings[i].SetVisible(i == index);
        rings[i].Centre(centre);
    }
}
