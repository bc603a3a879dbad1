/*
 * Wraps loaded objects so that effects can be shown, driven and hidden with little code. CKProp
 * owns the object, and the classes built on it keep plain pointers to parts and effects inside it,
 * which Load looks up. A start call shows the prop, an update each frame drives it, and most kinds
 * hide themselves when spent. The Update methods are not virtual, so each must be called through
 * the prop's own type.
 */
#include "enemies/KProps.h"

#include "Korvel/core/KLoader.h"
#include "Korvel/core/KLog.h"
#include "Korvel/core/KRandom.h"
#include "Korvel/scene/KParticleEmitter.h"

#include <algorithm>

// The header only declares the emitter class and so repeats its constant; this keeps the two
// equal.
static_assert(CKSpray::kEndless == CKParticleEmitter::kEndless);

Status AllOf(std::initializer_list<Status> steps)
{
    // The steps have all run by the time the list gets here, so one failure does not keep the
    // later ones from loading.
    return std::ranges::any_of(steps, Failed) ? Status::Fail : Status::Ok;
}

Status Require(const void* found, std::string_view fileName, std::string_view partName)
{
    if (found)
        return Status::Ok;
    Log("{}: the part \"{}\" is missing or of the wrong kind\n", fileName, partName);
    return Status::Fail;
}

float Flicker(float dt)
{
    // From 0.61 to 0.9 while time runs.
    return dt > 0.0f ? 0.9f - RandomBelow(30) * 0.01f : 1.0f;
}

Vec3 RandomSteps(int count, float step)
{
    // The braces fix the order of the three draws as x, y, z; parentheses would leave it open.
    return Vec3(glm::ivec3{RandomBelow(count), RandomBelow(count), RandomBelow(count)}) * step;
}

Vec3 RandomDirection()
{
    // Before normalising, each component lies between -1 and 0.9.
    return Normalize(RandomSteps(20, 0.1f) - 1.0f);
}

Status CKProp::Load(std::string_view fileName)
{
    object = CKLoader::LoadObject(fileName);
    Hide();
    return object ? Status::Ok : Status::Fail;
}

void CKProp::ShowAt(const Vec3& point)
{
    object->SetPosition(point);
    Show();
}

void CKProp::Hide()
{
    // The test lets an owner hide a prop that it never loaded, as CKGibs does with the bursts of
    // its scrap.
    if (object)
        object->SetActive(false);
}

Status CKOneShot::Load(std::string_view fileName)
{
    if (Failed(CKProp::Load(fileName)))
        return Status::Fail;
    animation = Object().FindEffect<CKAnimEffect>("sprite0");
    if (animation)
        animation->once = true;
    return Require(animation, fileName, "sprite0");
}

void CKOneShot::PlayAt(const Vec3& point)
{
    ShowAt(point);
    Rewind();
}

void CKOneShot::PlayOut(float dt)
{
    // Tested before the update, so an animation that finishes in this frame is hidden in the next.
    if (IsShown() && IsFinished())
        Hide();
    Update(dt);
}

Status CKFadingProp::Load(std::string_view fileName, std::string_view partName)
{
    if (Failed(CKProp::Load(fileName)))
        return Status::Fail;
    fade = Object().FindEffect<CKMovingTexEffect>(partName);
    return Require(fade, fileName, partName);
}

void CKFadingProp::Flash(float fadeRate)
{
    Show();
    fade->StartFade(255.0f, -fadeRate);
}

void CKFadingProp::Update(float dt)
{
    if (Alpha() == 0.0f)
        Hide();
    CKProp::Update(dt);
}

void CKFireball::Ignite(const Vec3& point, float startSize, float fadeRate)
{
    size = startSize;
    Object().SetPosition(point);
    Flash(fadeRate);
}

void CKFireball::Spread(float dt, float growth, const Vec3& axis, float damping)
{
    if (!IsShown())
        return;
    // A size of 1 with growth 62, dt 0.02 and damping 0.9 becomes (1 + 1.24) * 0.9, about 2.02.
    // The call updates the prop as well, so the caller need not.
    size = (size + growth * dt) * damping;
    CKGameObject& ball = Object();
    ball.scale = Vec3(size);
    ball.SetWorldMatrix((Matrix::Scaling(size) * Matrix::Turning({0, 0, 1}, axis)).WithOrigin(ball.position));
    Update(dt);
}

void CKFireball::SpreadFacingOrigin(float dt, float growth)
{
    // Spread makes this test too, but the position is read before that call and needs a loaded
    // object.
    if (IsShown())
        Spread(dt, growth, Normalize(-Object().position));
}

Status CKSpray::Load(std::string_view fileName, std::initializer_list<std::string_view> partNames)
{
    if (Failed(CKProp::Load(fileName)))
        return Status::Fail;
    for (const std::string_view partName : partNames) {
        auto* emitter = Object().FindPart<CKParticleEmitter>(partName);
        if (Failed(Require(emitter, fileName, partName)))
            return Status::Fail;
        // Emitters are kept in the order of partNames, which is the order that Emitter counts in.
        emitters.push_back(emitter);
    }
    return Status::Ok;
}

void CKSpray::Start(const Vec3& point, const Vec3& direction, int count)
{
    ShowAt(point);
    for (CKParticleEmitter* emitter : emitters) {
        emitter->Reset();
        emitter->SetEmitDirection(direction);
        emitter->SetEmitCount(count);
    }
}

// Not an endless count, with which puffs that are laid by distance would swell.
void CKSpray::StartTrail(const Vec3& point)
{
    Start(point, Vec3(0.0f), 0);
    for (CKParticleEmitter* emitter : emitters)
        emitter->SetEmitting(true);
}

void CKSpray::Stop()
{
    for (CKParticleEmitter* emitter : emitters)
        emitter->SetEmitting(false);
}

void CKSpray::Follow(const Vec3& point)
{
    if (IsShown())
        Object().SetPosition(point);
}

void CKSpray::Update(float dt)
{
    if (!IsShown())
        return;
    CKProp::Update(dt);
    // Particles alone do not decide: an emitter may have none out yet and still have some to send.
    if (!IsEmitting() && std::ranges::none_of(emitters, &CKParticleEmitter::GetParticleCount))
        Hide();
}

bool CKSpray::IsEmitting() const
{
    return std::ranges::any_of(emitters, [](const CKParticleEmitter* emitter) {
        return emitter->endless || emitter->emitCount > 0;
    });
}
