/*
 * Moves one piece of wreckage: the object carries its position, while the tumbling turns the body
 * part inside it. Scatter, Throw or a plain Detach starts a flight and readies the piece for use
 * again; Fly and Update then run once a frame until it bursts or fades out.
 */
#include "enemies/KFragment.h"

#include "Korvel/core/KRandom.h"

namespace {

constexpr float kOpaque = 255.0f;
constexpr float kFadeTime = 5.0f;

} // namespace

Status CKFragment::Load(std::string_view fileName, float scale, std::string_view fadingPart)
{
    if (Failed(CKProp::Load(fileName)))
        return Status::Fail;
    Object().SetScale(scale);
    body = Object().Parts().empty() ? nullptr : Object().Parts().front().get();
    if (fadingPart.empty())
        return Require(body, fileName, "gib");
    fade = Object().FindEffect<CKMovingTexEffect>(fadingPart);
    return Require(fade, fileName, fadingPart);
}

void CKFragment::Scatter(const Vec3& point, const Vec3& drift)
{
    // The sum is not normalised: with a drift of length 2 its length lies between 1 and 3, and the
    // speed, 4.0 to 8.9, multiplies that.
    direction = RandomDirection() + drift;
    PickSpeed();
    spinAxis = RandomDirection();
    spinRate = RandomBelow(10) * 0.1f + 0.7f;
    Detach(point, Matrix::RotationAxis(spinAxis, RandomBelow(314) * 0.01f));
}

void CKFragment::Throw(const Vec3& point, const Vec3& drift)
{
    PickSpin();
    direction = RandomDirection() + drift;
    Detach(point, Matrix::RotationAxis(spinAxis, RandomBelow(314) * 0.01f));
    PickSpeed();
}

void CKFragment::Detach(const Vec3& point, const Matrix& orientation)
{
    burst = false;
    // Undoes a fade left from an earlier flight; the rate of zero keeps it opaque.
    if (fade)
        fade->StartFade(kOpaque, 0.0f);
    body->SetLocalMatrix(orientation);
    ShowAt(point);
}

void CKFragment::PickSpeed()
{
    speed = RandomBelow(50) * 0.1f + 4.0f;
}

void CKFragment::PickSpin()
{
    spinRate = RandomBelow(10) * 0.1f + 0.7f;
    spinAxis = RandomDirection();
}

void CKFragment::FadeAway()
{
    // Needs a fragment loaded with a fading part.
    fade->StartFade(kOpaque, -kOpaque / kFadeTime);
}

void CKFragment::Fly(float dt)
{
    if (burst)
        return;
    body->SetLocalMatrix(body->GetLocalMatrix() * Matrix::RotationAxis(spinAxis, spinRate * dt));
    Object().SetPosition(Object().position + direction * speed * dt);
}

void CKFragment::Update(float dt)
{
    // Once faded out it still counts as shown, but is no longer updated.
    if (!fade || fade->alpha > 0.0f)
        CKProp::Update(dt);
}
