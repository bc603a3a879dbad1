/*
 * Builds, warps in and steers the ship that leads a fleet, or runs the warp effect alone for a
 * gate. Station sets the place, which SetActive needs for the warp-in it starts. Each Advance then
 * moves the warp on and, for a warship, goes through burning, engagement, gunfire, steering and
 * the HUD. `warpTime` decides when the hull is first updated, and `engaged`, set once the player
 * is in range, changes speed, vulnerability and HUD marks for good.
 */
#include "enemies/KFlagship.h"

#include "Korvel/core/KRandom.h"
#include "Korvel/scene/KSprite.h"
#include "enemies/KFlagshipExplosion.h"
#include "enemies/KKindTable.h"

// What sets one type of flagship apart from another.
struct FlagshipKind {
    Toughness toughness;
    Ammunition broadside;
    float broadsideInterval;
    int sideBeamKind;
    std::string_view flareFile;
};

namespace {

// Types 0 to 2, in order. The gate, type 3, has no entry and is not looked up.
constexpr std::array kFlagshipKinds{
    FlagshipKind{{33.0f, 26.4f, 0.132f}, {EnemyShotKind::Bolt, 1, 40}, 1.0f / 2.64f, 3, "burn2.adf"},
    FlagshipKind{{39.6f, 29.7f, 0.132f}, {EnemyShotKind::Rocket, 1, 20}, 1.0f / 0.66f, 5, "burn2.adf"},
    FlagshipKind{{46.2f, 33.0f, 0.132f}, {EnemyShotKind::Beam, 0, 4}, 1.0f / 0.66f, 6, "burn3.adf"},
};

constexpr float kScale = 20.0f;
constexpr float kBroadsideScale = kScale * 0.2f;
constexpr float kGateScale = 0.5f;
constexpr float kShieldCeiling = 10.0f;

constexpr Vec3 kRightGuns[]{
    {-5.391f, 2.691f, -0.201f}, {0.358f, 6.321f, 0.825f}, {1.995f, 6.488f, 0.825f}, {8.167f, 2.694f, 2.859f}};
constexpr Vec3 kLeftGuns[]{{-5.391f, -2.691f, -0.201f},
                           {0.358f, -6.321f, 0.825f},
                           {1.995f, -6.488f, 0.825f},
                           {8.167f, -2.694f, 2.859f}};
constexpr Vec3 kSideBeamGuns[]{{-4.709f, 1.932f, -1.281f},
                               {-4.709f, 1.932f, -1.916f},
                               {-4.709f, -1.932f, -1.281f},
                               {-4.709f, -1.932f, -1.916f}};
constexpr Vec3 kNozzles[]{
    {9.303f, 2.259f, 0.959f}, {9.303f, 0.756f, 0.56f}, {9.303f, -0.756f, 0.56f}, {9.303f, -2.259f, 0.959f}};
constexpr float kFlareWidth = 3.0f;

// Seconds into the warp-in.
constexpr float kSecondWarpStarts = 0.45f;
// The hull is held back until the warp is well under way, 0.3 seconds after the second effect
// starts.
constexpr float kShipAppears = 0.75f;
constexpr float kWarpEnds = 2.0f;

constexpr float kCruiseSpeed = 0.45f;
constexpr float kDashSpeed = 9.0f;
constexpr float kEngagedSpeed = 0.9f;
constexpr float kDyingPace = 0.2f;

constexpr float kOnCourse = 0.08f; // radians
constexpr float kTurnRate = 0.2f;
constexpr float kBreakOffDistance = 100.0f;

} // namespace

// `IsGate` reads `type`, which the base class has set by the time `kind` is initialised. The gate
// thus gets its null without a lookup for a type that the table lacks.
CKFlagship::CKFlagship(int type)
    : CKCapitalShip("flagship", type), kind(IsGate() ? nullptr : KindAt(kFlagshipKinds, type, "flagship"))
{
    orientation = Matrix::RotationX(kPi);
    speed = kCruiseSpeed;
    reengageDistance = kBreakOffDistance;
}

// Defined here, where CKFlagshipExplosion is a complete type. The header only declares it, and the
// unique_ptr could not delete it there.
CKFlagship::~CKFlagship() = default;

Status CKFlagship::Build()
{
    if (Failed(AllOf({warpEffects[0].Load("appearing.adf"), warpEffects[1].Load("appearing2.adf")})))
        return Status::Fail;
    // A gate needs no more than the two effects. Its `explosion` stays null, so Advance has to
    // turn back before touching it.
    if (!IsGate())
        return BuildWarship();
    for (CKOneShot& effect : warpEffects)
        effect->SetScale(kGateScale);
    return Status::Ok;
}

Status CKFlagship::BuildWarship()
{
    // The null check comes first and stops an unknown type before `kind` is read below.
    if (!kind || Failed(LoadHull(modelName + ".adf", kScale)) || Failed(LoadShieldShell()))
        return Status::Fail;

    rightBroadside = Arm({kind->broadside, kind->broadsideInterval, kRightGuns}, kBroadsideScale);
    leftBroadside = Arm({kind->broadside, kind->broadsideInterval, kLeftGuns}, kBroadsideScale);
    sideBeams =
        Arm({{EnemyShotKind::Beam, kind->sideBeamKind, 4}, BombardmentInterval(), kSideBeamGuns}, kScale);
    targetSpeed = kCruiseSpeed;
    toughness = kind->toughness;

    explosion = std::make_unique<CKFlagshipExplosion>();
    explosion->Init();
    engineSoundFile = "destroyer_engine.wav";
    ReserveEngineSound();
    return exhaust.Build(*this, {kind->flareFile, "flare", kNozzles});
}

void CKFlagship::Station(const Vec3& point)
{
    SetPosition(point);
    Park();
    if (!IsGate())
        Orient(kNose, flagshipTarget);
}

void CKFlagship::Arrive(int fleet)
{
    EnterBattle(kShieldCeiling, fleet);
}

void CKFlagship::SetActive(bool on)
{
    CKShip::SetActive(on);
    // `active` is read after the base call, so hiding the ship starts no warp. A gate's effects
    // are shown by ReplayGate instead.
    if (!active || IsGate())
        return;
    warpEffects[0].PlayAt(position);
    warpEffects[1].Show();
    warpTime = 0.0f;
}

void CKFlagship::ReplayGate()
{
    if (!IsGate() || !IsBuilt())
        return;
    warpEffects[0].ShowAt(position);
    warpEffects[1].Show();
    if (auto* swirl = warpEffects[1]->FindPart<CKSprite>("sprite0"))
        swirl->RollAnew();
    // A call while the burst still runs leaves its progress alone. Only a finished one starts
    // over, and the clock with it.
    if (warpEffects[0].IsFinished()) {
        warpEffects[0].Rewind();
        warpTime = 0.0f;
    }
}

void CKFlagship::SetMode(Mode newMode)
{
    if (mode == Mode::Engaged)
        return;
    if (newMode == Mode::Dash)
        targetSpeed = kDashSpeed;
    mode = newMode;
}

void CKFlagship::Advance(float dt)
{
    if (active)
        AdvanceWarp(dt);
    if (IsGate())
        return;
    // Updated even while the ship is inactive, so that the explosion can outlast it.
    explosion->Update(dt);
    if (active)
        AdvanceWarship(dt);
}

// The second effect repeats for as long as the first one runs. A gate's run even while they are hidden.
void CKFlagship::AdvanceWarp(float dt)
{
    auto& [burst, swirl] = warpEffects;
    warpTime += dt;
    if (!burst.IsFinished()) {
        burst->SetPosition(position);
        burst->Update(dt);
        if (warpTime > kSecondWarpStarts) {
            swirl->SetPosition(position);
            if (swirl.IsFinished())
                swirl.Rewind();
            else
                swirl->Update(dt);
        }
    }
    if (warpTime > kWarpEnds) {
        burst.Finish();
        swirl.Finish();
    }
}

void CKFlagship::AdvanceWarship(float dt)
{
    Burn(dt);
    const Bearing bearing = Bearing::From(position);
    // A dying ship no longer engages or fires, but it still steers, burns and shows on the HUD.
    if (IsDying()) {
        AdvanceDeath(dt);
    } else {
        if (!engaged && bearing.distance <= kRange)
            Engage();
        FireGuns(bearing, dt);
    }
    Steer(bearing.distance, dt);
    Defend(dt);

    const float flareWidth = kFlareWidth * Flicker(dt);
    exhaust.Burn(*this, orientation, {1.0f, flareWidth, flareWidth}, dt);
    if (warpTime > kShipAppears)
        UpdateModel(dt);
    UpdateShieldShell(dt);
    ReportToHud(bearing);
}

void CKFlagship::Engage()
{
    engaged = true;
    mode = Mode::Engaged;
    // Setting both skips any gradual change, so a ship dashing at 9 drops to 0.9 at once.
    speed = targetSpeed = kEngagedSpeed;
    BigMessage{BigMessage::Kind::FlagshipInRange}.Post();
}

void CKFlagship::Steer(float distance, float dt)
{
    // More than 0.08 radians off course, about 4.6 degrees, it only turns and sheds excess speed.
    // A new course is chosen once it has settled on the last one.
    if (SafeAcos(Dot(forward, desiredDirection)) > kOnCourse) {
        Turn(Cross(forward, desiredDirection), SpeedRatio() * turnRate * dt);
        if (speed > targetSpeed)
            speed -= turnRate * dt;
        reengageDistance = 50 + RandomBelow(40);
    } else {
        // `distance` is measured from the player at the origin, while the course is laid by
        // `flagshipTarget`. The two points need not be the same.
        if (distance < kBreakOffDistance) {
            VeerFrom(flagshipTarget - position);
            turnRate = kTurnRate;
        } else if (distance > reengageDistance) {
            HeadFor(flagshipTarget);
            turnRate = kTurnRate;
        }
        Accelerate(dt);
    }
    // Dying slows the travel to a fifth, but the turn above keeps its full rate.
    FlyForward(IsDying() ? dt * kDyingPace : dt);
}

// It is large enough to need no box unless the player looks at it, and once engaged it is never lost track
// of.
void CKFlagship::ReportToHud(const Bearing& bearing) const
{
    RadarBlip{RadarBlip::Kind::Flagship, position}.Post();
    const CKSighting sighting(*this, bearing);
    // Before it is engaged, a ship on screen but away from the middle gets neither boxes nor an
    // edge mark, just the blip. Once engaged, it has one or the other in every frame.
    if ((engaged || sighting.IsInViewRange()) && sighting.IsNearCentre(CKSighting::kMiddleOfScreen))
        PostTargetBoxes(sighting);
    else if (engaged || !sighting.IsOnScreen())
        sighting.PostIndicator(EdgeIndicator::Kind::Flagship, engaged);
}
