/*
 * Holds the steps from which the explosion classes build their frames. Place puts an idle
 * explosion in position and readies its jets, Activate starts the blast, the flash and the light,
 * and Update then calls the subclass's Advance until the explosion is switched off. The light is
 * taken at activation and given back when the animation ends or on deactivation.
 */
#include "enemies/KExplosion.h"

#include "Korvel/core/KRandom.h"
#include "Korvel/render/KGraphics.h"
#include "Korvel/scene/KSprite.h"

#include <algorithm>

namespace {

constexpr size_t kJetCount = 10;
constexpr float kBlastReach = 32.0f;
constexpr float kGlowRange = 40.0f;

} // namespace

Status CKExplosion::Init()
{
    const Status status = Report(Build());
    built = !Failed(status);
    return status;
}

Status CKExplosion::Update(float dt)
{
    if (active)
        Advance(dt);
    return Status::Ok;
}

Status CKExplosion::LoadBlast(const BlastKind& kind)
{
    blastKind = kind;
    if (Failed(blast.Load(kind.file)))
        return Status::Fail;
    flash = blast->FindPart<CKSprite>("sprite1");
    return Require(flash, kind.file, "sprite1");
}

Status CKExplosion::LoadJets(const JetKind& kind)
{
    jetPuffs = kind.puffs;
    jets.resize(kJetCount);
    for (Jet& jet : jets) {
        // Speeds go up in tenths: a slowest of 2 with 10 steps gives 2.0 to 2.9. They are drawn at
        // load, so an explosion repeats the same jets each time it runs.
        const float speed = kind.slowest + RandomBelow(kind.speedSteps) * 0.1f;
        jet.velocity = Normalize(RandomSteps(10, 1.0f) - 5.0f) * speed;
        if (Failed(jet.spray.Load(kind.file)))
            return Status::Fail;
    }
    return Status::Ok;
}

bool CKExplosion::Place(const Vec3& point)
{
    if (active || !built)
        return false;
    position = point;
    for (Jet& jet : jets)
        jet.spray.Start(point, Vec3(0.0f), jetPuffs);
    return true;
}

void CKExplosion::Activate(bool on)
{
    // Switching off also comes through here, so the light is given back even if the blast was cut
    // short.
    active = on && built;
    if (!active) {
        light.Release();
        return;
    }
    elapsed = 0.0f;
    blast.PlayAt(position);
    // The last run shrank the flash, so its size has to be restored.
    flash->Resize(blastKind.flashSize, blastKind.flashSize);
    light.Acquire(position, blastKind.lightRange);
    // The subclass goes last and finds the position, the clock, the blast and the light already
    // set.
    Ignite();
}

void CKExplosion::PostBlastLine(EnemyShot::Form form) const
{
    const Vec3 end = position + Normalize(renderer.eye - position) * kBlastReach;
    EnemyShot{.from = position, .to = end, .damage = kBlastDamage, .id = EnemyShot::kBlastId, .form = form}
        .Post();
}

void CKExplosion::Glow(const Vec3& colour)
{
    light.Set(position, colour, kGlowRange);
}

void CKExplosion::AdvanceJets(float dt)
{
    for (Jet& jet : jets) {
        jet.spray.Update(dt);
        // The spray itself is moved, and only while it emits; afterwards it stays where it ended.
        if (jet.spray.IsEmitting())
            jet.spray.Follow(jet.spray->position + jet.velocity * dt);
    }
}

void CKExplosion::AdvanceBlast(float dt)
{
    // The held light marks the first frame after the animation ends, so this is done once.
    if (blast.IsFinished() && light.IsHeld()) {
        blast.Hide();
        light.Release();
    }
    if (!blast.IsShown())
        return;
    // A width of 4 that shrinks by 10 a second is gone after 0.4 seconds and then stays at zero.
    const float size = std::max(flash->width - blastKind.flashShrink * dt, 0.0f);
    flash->Resize(size, size);
    blast->SetPosition(position);
    blast.Update(dt);
}
