/*
 * Moves the guns of one weapon between their ready and stowed spots. The state picks the motion: a
 * spring while ready, a slide while stowing or deploying, none once stowed. Both ease each gun's
 * `mount` towards a spot fixed to the view axes, and the result is then handed to the fittings.
 * Loading and jumping cover all four guns, while moving and drawing cover those in use.
 */
#include "player/KGunRack.h"

#include "Korvel/core/KRandom.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/messages/KWorldMessages.h"
#include "Korvel/render/KGraphics.h"
#include "player/KEasing.h"

namespace {

// A slide is over when gun 0 is this near its end.
constexpr float kStowedWithin = 0.2f;
constexpr float kDeployedWithin = 0.1f;

// Simple controls turn the ship in jerks, and the guns must keep up.
float Briskness()
{
    return settings.simpleControls ? 2.0f : 1.0f;
}

} // namespace

ViewAxes ViewAxes::Current()
{
    // With up along y and the view along z this cross product gives x. Swapping its operands would
    // mirror the guns.
    return {Cross(renderer.up, renderer.viewDirection), renderer.up, renderer.viewDirection};
}

Status CKGunRack::Load()
{
    for (Gun& gun : guns) {
        if (Failed(gun.fitting.Load(kind.model, kind.skin, "gun")))
            return Status::Fail;
        gun.fitting.Model().SetScale(kind.scale);
    }
    return Status::Ok;
}

void CKGunRack::Deploy()
{
    // A stowed rack does not follow the view, so its mounts may be out of date. The slide has to
    // start from the stowed spot of the present view.
    JumpTo(&RackKind::Pair::stowed, ViewAxes::Current());
    gunState = State::Deploying;
}

void CKGunRack::Stow()
{
    if (gunState != State::Stowed)
        gunState = State::Stowing;
}

bool CKGunRack::BreakOne()
{
    // The draw is among all four guns, so with two in use half of the draws break nothing. The
    // index is tested first, which keeps an unused gun from being marked.
    const int index = RandomBelow(kMostGuns);
    return index < count && !std::exchange(guns[index].broken, true);
}

bool CKGunRack::Repair()
{
    bool any = false;
    // The loop does not stop at the first broken gun, so all are mended.
    for (Gun& gun : guns)
        any |= std::exchange(gun.broken, false);
    return any;
}

void CKGunRack::Hang(const ViewAxes& axes)
{
    if (!hung)
        JumpTo(&RackKind::Pair::ready, axes);
}

void CKGunRack::Move(const ViewAxes& axes, bool shot, float dt)
{
    switch (gunState) {
    case State::Ready: Spring(axes, shot, dt); break;
    case State::Stowing:
        if (Slide(&RackKind::Pair::stowed, axes, kind.motion.stowRate * dt) < kStowedWithin)
            gunState = State::Stowed;
        break;
    case State::Deploying:
        if (Slide(&RackKind::Pair::ready, axes, kind.motion.deployRate * dt) < kDeployedWithin)
            gunState = State::Ready;
        break;
    case State::Stowed: return;
    }

    for (Gun& gun : InUse())
        gun.fitting.Place(gun.mount, renderer.cameraMatrix);
    if (IsReady())
        ShadeSun();
}

void CKGunRack::Show(float dt)
{
    if (gunState == State::Stowed)
        return;
    for (Gun& gun : InUse())
        gun.fitting.Update(dt);
}

Vec3 CKGunRack::PointOf(int gun, Spot spot, const ViewAxes& axes) const
{
    // Gun 3 belongs to pair 1 and has side -1, so an offset of (1, 0.5, 0) becomes (-1, 0.5, 0).
    const float side = gun % 2 == 0 ? 1.0f : -1.0f;
    return axes.At(kind.pairs[gun / 2].*spot * Vec3(side, 1.0f, 1.0f));
}

void CKGunRack::JumpTo(Spot spot, const ViewAxes& axes)
{
    for (int i = 0; i < kMostGuns; ++i)
        guns[i].mount = PointOf(i, spot, axes);
    hung = true;
}

void CKGunRack::Spring(const ViewAxes& axes, bool shot, float dt)
{
    const RackKind::Motion& motion = kind.motion;
    for (int i = 0; i < count; ++i) {
        Gun& gun = guns[i];
        Vec3 goal = PointOf(i, &RackKind::Pair::ready, axes);
        // The kick is used up here: the goal is pulled back for one frame, and the spring brings
        // the gun home in the next ones.
        if (std::exchange(gun.kicked, false))
            goal -= axes.forward * motion.recoil;

        float share = motion.springRate * dt * (shot ? motion.shotDamping : 1.0f);
        const float way = Length(goal - gun.mount);
        // With a way of 10 and a share of 0.18 the step would be 1.8. A limit of 0.75 cuts the
        // share to 0.075. `Briskness` comes after the limit and may double the step. The division
        // is reached only when the way is above zero.
        if (way * share > motion.longestStep)
            share = motion.longestStep / way;
        EaseTowards(gun.mount, goal, share * Briskness());
    }
}

float CKGunRack::Slide(Spot spot, const ViewAxes& axes, float share)
{
    // Measured before the step, so the state changes on the gap that the frame began with.
    const float way = Length(PointOf(0, spot, axes) - guns[0].mount);
    for (int i = 0; i < count; ++i)
        EaseTowards(guns[i].mount, PointOf(i, spot, axes), share * Briskness());
    return way;
}

void CKGunRack::ShadeSun()
{
    for (const SunRay& sun : SunRay::Posted()) {
        const Ray ray{sun.origin, sun.direction, sun.length};
        if (std::ranges::any_of(InUse(), [&](const Gun& gun) { return gun.fitting.Blocks(ray); }))
            kSunHidden.Post();
    }
}
