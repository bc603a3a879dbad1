/*
 * Flies the player's rockets, straight ones and ones that chase a ship, from launch until their
 * last trace is gone. A launch sets heading and body through Ignite. After that Fly runs once a
 * frame: it asks the shot report whether the rocket has struck, then either ends it or moves it on
 * with Advance. Advance posts the stretch just flown, and a later Fly reads the answer. Show lets
 * the rocket sleep once body, smoke and tail or trail have all gone. Load has to succeed first,
 * since it fills the part pointers and the trail that the rest use.
 */
#include "player/KRocketFlight.h"

#include "Korvel/core/KSettings.h"
#include "Korvel/render/KGraphics.h"
#include "Korvel/scene/KAutoSprite.h"
#include "Korvel/scene/KSprite.h"
#include "player/KShotReport.h"

#include <algorithm>

namespace {

constexpr Vec3 kRocketNose{1.0f, 0.0f, 0.0f};
constexpr float kGlowSize = 2.0f;

constexpr std::string_view kTailPart = "autosprite0";
constexpr float kTailAtLaunch = 30.0f;
constexpr float kShortestTail = 20.0f;
constexpr float kTailRise = 0.2f; // units a second

constexpr float kHomingSpeed = 100.0f;
constexpr float kTurnRate = 2.0f;        // radians a second
constexpr float kArmingDistance = 20.0f; // from the eye; nearer than this it does not turn

} // namespace

// With settings.rocket off the smoke stays unloaded and that still counts as success, which is why
// Ignite, Advance and BurnOut ask smoke.IsLoaded() first.
Status CKPlayerRocket::LoadBody(std::string_view bodyFile, std::string_view smokeFile)
{
    if (Failed(body.Load(bodyFile)))
        return Status::Fail;
    glow = body->FindPart<CKSprite>("sprite0");
    return AllOf({Require(glow, bodyFile, "sprite0"), settings.rocket ? smoke.Load(smokeFile) : Status::Ok});
}

void CKPlayerRocket::Ignite(const Vec3& position, const Vec3& heading)
{
    awake = true;
    direction = heading;
    // Slots are used again, and a point left from the last flight could pass for this one's in
    // BlastPoint until the first Advance.
    shotDown.reset();
    orientation = Matrix::Turning(kRocketNose, heading);
    body->SetPartsLocalMatrix(orientation);
    body.ShowAt(position);
    if (smoke.IsLoaded())
        smoke.StartTrail(position);
}

void CKPlayerRocket::Advance(const CKShotReport& report, float speed, float dt)
{
    const Vec3 from = body->position;
    const Vec3 to = from + direction * (speed * dt);
    // An intercept posts a hit without a point under this rocket's own tag. When Fly finds that
    // hit, BlastPoint falls back on the point kept here.
    shotDown = report.InterceptOnTheWay(from, to);
    if (!settings.noVE) {
        const float size = kGlowSize * Flicker(dt);
        glow->Resize(size, size);
    }
    body->SetPosition(to);
    if (smoke.IsLoaded())
        smoke.Follow(to);
    // One that has struck a rocket strikes nothing else.
    if (!shotDown)
        report.PostFlight(from, to, direction);
}

Vec3 CKPlayerRocket::BlastPoint(const ShotHit& hit) const
{
    // One that shot down a rocket is told no point, and knows it.
    return hit.point.value_or(shotDown.value_or(body->position));
}

void CKPlayerRocket::BurnOut()
{
    body.Hide();
    if (smoke.IsLoaded())
        smoke.Stop();
}

void CKPlayerRocket::ShowBody(bool traceShown, float dt)
{
    body.Update(dt);
    smoke.Update(dt);
    awake = traceShown || body.IsShown() || smoke.IsShown();
}

Status CKStraightRocket::Load(const RocketLooks& looks)
{
    if (Failed(LoadBody(looks.body, looks.straightSmoke)) || Failed(tail.Load(looks.tail)))
        return Status::Fail;
    tailSprite = tail->FindPart<CKAutoSprite>(kTailPart);
    return Require(tailSprite, looks.tail, kTailPart);
}

void CKStraightRocket::Launch(const Vec3& position, const Vec3& heading, float reach)
{
    Ignite(position, heading);
    range = reach;
    lastPosition = position;
    tailEnd = position - heading * kTailAtLaunch;
    tailSprite->SetEndpoints(tailEnd, position);
    tail.Show();
}

// A strike gives a blast point, while running out of range ends the rocket with none. The range is
// measured from the eye as it is now, not from the place of launch.
std::optional<Vec3> CKStraightRocket::Fly(const CKShotReport& report, float dt)
{
    std::optional<Vec3> blast;
    if (body.IsShown()) {
        // Read before Advance moves the body, so the front of the streak is where the rocket was
        // when the frame began. It stays put once the body is hidden.
        lastPosition = body->position;
        tailEnd += renderer.up * (kTailRise * dt);
        if (const auto hit = report.Hit())
            blast = BlastPoint(*hit);
        if (blast || Length(lastPosition - renderer.eye) > range)
            BurnOut();
        else
            Advance(report, kSpeed, dt);
    }
    if (tail.IsShown())
        DrawOutTail(dt);
    return blast;
}

void CKStraightRocket::DrawOutTail(float dt)
{
    // Without smoke the streak makes up for it by growing.
    const float speed = smoke.IsLoaded() ? kSpeed : kSpeed / 4.0f;
    tailEnd += direction * (speed * dt);

    // Measured along the flight, so that an end which a long frame carries past the rocket counts too.
    if (Dot(lastPosition - tailEnd, direction) < kShortestTail)
        tail.Hide();
    else
        tailSprite->SetEndpoints(tailEnd, lastPosition);
}

void CKStraightRocket::Show(float dt)
{
    tail.Update(dt);
    ShowBody(tail.IsShown(), dt);
}

Status CKHomingRocket::Load(const RocketLooks& looks)
{
    trail = CKTail::Contrail(looks.trailTexture, 0.05f, 2.0f, 50);
    return LoadBody(looks.body, looks.homingSmoke);
}

void CKHomingRocket::Launch(const Vec3& position, const Vec3& heading, CKGameObject& ship)
{
    Ignite(position, heading);
    // Kept by id and looked up anew in each Fly, since the ship may be gone before the rocket gets
    // there.
    target = ship.Id();
    ship.SetLocked(true);
    trail->Reset();
    trail->SetHead(position);
}

std::optional<Vec3> CKHomingRocket::Fly(const CKShotReport& report, float dt)
{
    if (!body.IsShown())
        return std::nullopt;

    CKGameObject* ship = CKGameObject::Find(target);
    const auto hit = report.Hit();
    if (hit || !ship || !ship->IsActive()) {
        if (ship)
            ship->SetLocked(false);
        BurnOut();
        return hit ? BlastPoint(*hit) : body->position;
    }

    const bool armed = Length(body->position - renderer.eye) > kArmingDistance;
    const float throttle = armed ? TurnTowards(ship->position, dt) : 1.0f;
    Advance(report, kHomingSpeed * throttle, dt);
    trail->SetHead(body->position + direction);
    return std::nullopt;
}

// The angle is taken before the turn and sets the speed: 0.785 radians off gives 0.785 * 0.318 +
// 0.5 = 0.75, so Fly moves it at 75. The turn does not stop at the target's bearing: 0.01 off, a
// frame of 0.02 seconds turns it by 0.04 and leaves it 0.03 off on the other side.
float CKHomingRocket::TurnTowards(const Vec3& point, float dt)
{
    const Vec3 wanted = Normalize(point - body->position);
    const float angle = SafeAcos(Dot(direction, wanted));

    // Always at the full rate, so that it weaves about its line.
    const Matrix turn = Matrix::RotationAxis(Cross(direction, wanted), kTurnRate * dt);
    direction = turn.TransformDirection(direction);
    // The body needs the same turn as the direction, or it would no longer point along its flight.
    orientation *= turn;
    body->SetPartsLocalMatrix(orientation);

    // Half speed at a right angle, and none with the target straight behind.
    return std::min(1.0f, (1.57f - angle) * 0.3184713f + 0.5f);
}

void CKHomingRocket::Show(float dt)
{
    trail->Update(dt);
    if (HasTrail())
        renderer.SubmitNode(*trail);
    ShowBody(HasTrail(), dt);
}
