/*
 * Runs an enemy beam from its fire request through swelling, burning and dying down. Fire requests
 * are answered in Advance, which also drives the child beam, and Burn posts the harmful line anew
 * on each frame. OnCease and OnReverse shorten the ray by moving its far end, and the next Burn
 * draws it that way.
 */
#include "enemies/KEnemyBeamLasers.h"

#include "Korvel/messages/KWorldMessages.h"
#include "Korvel/scene/KAutoSprite.h"
#include "enemies/KKindTable.h"

#include <algorithm>

// What sets one kind of enemy beam apart from another.
struct BeamKind {
    std::string_view model;
    std::string_view flash;
    float life;      // seconds
    float overshoot; // how far the ray runs on past its aim point
    float peakWidth;
    bool hurts; // a flagship's side beams are only drawn
};

namespace {

constexpr std::array kBeamKinds{
    BeamKind{"laz7.adf", "fire_laser2.adf", 0.5f, 300.0f, 0.35f, true},
    BeamKind{"laz5.adf", "fire_laser4.adf", 0.5f, 300.0f, 0.35f, true},
    BeamKind{"laz6.adf", "fire_laser.adf", 0.5f, 300.0f, 0.35f, true},
    BeamKind{"laz6_big.adf", "fire_laser_big.adf", 3.0f, 0.0f, 2.05f, false},
    BeamKind{"laz7.adf", "fire_laser2.adf", 0.5f, 10.0f, 0.35f, true},
    BeamKind{"laz6_big2.adf", "fire_laser_big2.adf", 3.0f, 0.0f, 2.05f, false},
    BeamKind{"laz6_big3.adf", "fire_laser_big3.adf", 3.0f, 0.0f, 2.05f, false},
};

constexpr float kSwellTime = 0.25f; // and as long to die down
constexpr float kDamagePerSecond = 10.0f;
constexpr float kReflectedLength = 300.0f;
constexpr float kShellSize = 0.01f;

} // namespace

Status CKEnemyBeamLasers::Build()
{
    kind = KindAt(kBeamKinds, kindNumber, "beam");
    if (!kind ||
        Failed(AllOf({impact.Load("laser_exp.adf"), model.Load(kind->model), flash.Load(kind->flash)})))
        return Status::Fail;
    ray = model->FindPart<CKAutoSprite>("autosprite0");
    if (Failed(Require(ray, kind->model, "autosprite0")))
        return Status::Fail;

    // A child stops here, or each would build another without end. For the same reason `isChild`
    // has to be set before Init.
    if (isChild || !kind->hurts)
        return Status::Ok;
    child = std::make_unique<CKEnemyBeamLasers>(kindNumber);
    child->isChild = true;
    return child->Init();
}

void CKEnemyBeamLasers::Aim(const Vec3& target)
{
    to = target + direction * kind->overshoot;
    ray->SetEndpoints(from, to);
    flash.PlayAt(from);
}

void CKEnemyBeamLasers::SetPosition(const Vec3& muzzle)
{
    from = muzzle;
    if (flash.IsShown())
        flash.PlayAt(muzzle);
}

void CKEnemyBeamLasers::OnCease(const Vec3& point)
{
    // The flag lasts until the beam is next switched on, so a blocked beam stays visible but posts
    // no more damage.
    blocked = true;
    to = point;
    if (impact.Start(point))
        light.Acquire(point, kImpactLightRange);
}

void CKEnemyBeamLasers::OnReverse(const Vec3& point)
{
    if (!child)
        return;
    to = point;
    // The child's aim point is just one step back along the ray; its own overshoot carries it on
    // from there.
    child->Fire(point, point - direction);
    ShowShell(point, kShellSize);
}

bool CKEnemyBeamLasers::Advance(float dt)
{
    // The child is put out on the first update that finds its parent inactive. The return value
    // counts an awake child, so that this update still comes.
    if (active)
        Burn(dt);
    else if (child)
        child->SwitchOff();
    if (TakeFireRequest())
        SwitchOn();

    if (child)
        child->Update(dt);
    model.Update(dt);
    flash.PlayOut(dt);
    impact.Update(dt, light);
    return active || impact.IsShown() || (child && child->IsAwake());
}

// A beam that is burning already lives on from now, blocked if it was blocked.
void CKEnemyBeamLasers::SwitchOn()
{
    beamAge = 0.0f;
    if (active)
        return;
    SoundEvent{"enemy_beam", from}.Post();
    active = true;
    blocked = false;
    ray->width = Width();
    model.Show();
    impact.OnFired();
}

void CKEnemyBeamLasers::SwitchOff()
{
    active = false;
    model.Hide();
}

void CKEnemyBeamLasers::Burn(float dt)
{
    beamAge += dt;
    if (beamAge > kind->life) {
        SwitchOff();
        flash.Hide();
        return;
    }

    if (kind->hurts && !blocked) {
        // Damage is scaled by the frame time, so a beam that burns unblocked for its half second
        // deals about 5 in all, whatever the frame rate.
        if (isChild)
            PostReflectedLine(from, kDamagePerSecond * dt, kReflectedLength);
        else
            PostLine(from, to, kDamagePerSecond * dt);
    }
    // Both ends are set on each frame, as the gun may have moved one and a block or shield the
    // other.
    ray->SetEndpoints(from, to);
    ray->width = Width();
}

float CKEnemyBeamLasers::Width() const
{
    // The smallest of the three times rules. A beam with a life of 0.5 and a peak of 0.35 is 0.14
    // wide at 0.1 seconds and reaches its peak only at 0.25; one that lives 3 seconds holds its
    // peak from 0.25 to 2.75.
    return kind->peakWidth * std::min({beamAge, kind->life - beamAge, kSwellTime}) / kSwellTime;
}
