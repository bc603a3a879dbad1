/*
 * Steers ships and moves them through the world. `VeerFrom`, like `HeadFor`, sets just a desired
 * course; `TurnToCourse` swings the nose towards it over many frames, and `FlyForward` moves the
 * ship along its nose, not along the course. Rotation in flight goes through `Turn`, which keeps
 * the matrix, the nose and the top in step.
 */
#include "enemies/KShip.h"

#include "Korvel/audio/KSound.h"
#include "Korvel/scene/KSceneGlobals.h"

#include <algorithm>

namespace {

constexpr float kOnCourse = 0.03f;       // radians
constexpr float kAcceleration = 6.0f;    // while flying straight
constexpr float kTopSpeed = 4.0f / 3.0f; // of the target speed
constexpr float kBraking = 2.0f;         // times the turn rate
constexpr float kFarAway = 300.0f;
constexpr float kHurry = 5.0f; // times the cruise speed

} // namespace

void CKShip::Orient(const Vec3& modelAxis, const Vec3& target)
{
    orientation = Matrix::Turning(modelAxis, Normalize(target - position));
    desiredDirection = forward = orientation.TransformDirection(kNose);
    up = orientation.TransformDirection(kTop);
    SetPartsLocalMatrix(orientation);
}

void CKShip::EnterBattle(float shieldCeiling, int fleet)
{
    if (!built)
        return;
    SetActive(true);
    // The hull of 1 just has to be positive: the kind's own hull and regeneration replace the 1
    // and the 0.
    SetHealth(1.0f, shieldCeiling, 0.0f);
    fleetNumber = fleet;
    fighterList.push_back(this);
}

void CKShip::Turn(const Vec3& axis, float angle)
{
    const Matrix rotation = Matrix::RotationAxis(axis, angle);
    // Rounding errors would otherwise add up over many small turns.
    forward = Normalize(rotation.TransformDirection(forward));
    up = Normalize(rotation.TransformDirection(up));
    orientation *= rotation;
    SetPartsLocalMatrix(orientation);
}

bool CKShip::TurnToCourse(float dt)
{
    const float offCourse = SafeAcos(Dot(forward, desiredDirection));
    if (offCourse <= kOnCourse || dt <= 0.0f)
        return false;
    // A long frame stops at the course instead of swinging past it: 0.05 off course with a step of
    // 0.1 turns 0.05.
    Turn(Cross(forward, desiredDirection), std::clamp(turnRate * dt, -offCourse, offCourse));
    if (speed > targetSpeed)
        speed -= kBraking * turnRate * dt;
    // This flips on each turning frame, so the way a later `Roll` goes depends on whether their
    // number was odd or even.
    rollSign = -rollSign;
    return true;
}

void CKShip::Roll(float rate, float dt)
{
    Turn(forward, rate * rollSign * dt);
}

void CKShip::Accelerate(float dt)
{
    // With a target of 30 the ship gains speed until it reaches 40. Nothing is taken off here
    // above that; braking happens in `TurnToCourse`.
    if (speed < targetSpeed * kTopSpeed)
        speed += kAcceleration * dt;
}

void CKShip::ChooseSpeed(float cruiseSpeed, float distance)
{
    targetSpeed = distance > kFarAway ? cruiseSpeed * kHurry : cruiseSpeed;
}

float CKShip::SpeedRatio() const
{
    return speed != 0.0f ? targetSpeed / speed : 10.0f;
}

void CKShip::VeerFrom(const Vec3& direction)
{
    // Something above the ship, or exactly level with it, sends it down.
    desiredDirection = Dot(direction, up) < 0.0f ? up : -up;
}

void CKShip::AvoidCollisions(float watchRadius, float lookAhead)
{
    const Ray ahead{position, forward, lookAhead};
    const CKBoundingBox path = CKBoundingBox::Between(position, position + forward * lookAhead);
    for (const CKGameObject* other : fighterList) {
        if (!path.Overlaps(other->boundingBox) || !other->IsActive() || other == this)
            continue;
        const Vec3 offset = other->position - position;
        if (Dot(offset, offset) <= watchRadius * watchRadius && other->boundingBox.RayTest(ahead)) {
            // The first obstacle in list order decides, even if another is nearer.
            VeerFrom(offset);
            return;
        }
    }
}

void CKShip::FlyForward(float seconds)
{
    SetPosition(position + Velocity() * seconds);
    if (CKSound* engine = EngineSound())
        engine->SetPosition(position, Velocity());
}
