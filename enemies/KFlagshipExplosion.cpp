/*
 * Runs the break-up of a flagship. StartFromShip copies place and heading from the ship and sets
 * the hull sections adrift. Advance then moves them, bursts them in random order, and closes the
 * explosion once its time is up and its fire and light are out. Burst marks each section as it
 * goes, which keeps it from going up twice.
 */
#include "enemies/KFlagshipExplosion.h"

#include "Korvel/core/KRandom.h"
#include "Korvel/messages/KWorldMessages.h"
#include "enemies/KExplosionPool.h"
#include "enemies/KShip.h"

#include <fmt/core.h>

namespace {

constexpr BlastKind kBlast{"exp7.adf", 700.0f, 600.0f, 200.0f};
constexpr JetKind kJets{"exp_particles3.adf", 40.0f, 200, 20};

constexpr float kDuration = 20.0f;
constexpr float kFirstBurstTime = kDuration / 3.0f;

constexpr float kFireFadeRate = 40.0f;
constexpr float kFire2FadeRate = 65.0f;
constexpr float kFire2Damping = 0.9f; // each frame, which keeps the second ring close about the wreck
constexpr float kFirstGrowth = 2.0f;
constexpr float kGrowthGain = 20.0f; // a second

constexpr int kDebrisCount = 200;
constexpr float kPieceScale = 20.0f;

// Where the sections sit in the ship, in world units.
constexpr Vec3 kPieceOffsets[]{
    {-38.43f, 25.41f, -0.08f}, {12.65f, -49.4f, 5.58f},    {100.22f, -0.13f, 36.37f},
    {53.82f, 0.57f, 25.49f},   {21.53f, 38.8f, -17.19f},   {-74.61f, -20.36f, 3.65f},
    {0.18f, -1.35f, 29.05f},   {7.61f, 24.89f, 3.45f},     {22.03f, 23.85f, -3.4f},
    {-14.74f, -27.41f, 7.63f}, {-26.38f, -31.26f, -6.63f}, {-39.45f, 32.22f, -3.38f}};

} // namespace

// The jets take their random courses first, the hull sections last.
Status CKFlagshipExplosion::Build()
{
    if (Failed(AllOf({LoadJets(kJets), debris.LoadPair("flagship_particles.adf"), LoadBlast(kBlast),
                      fire.Load("fire7.adf"), fire2.Load("fire7.adf")})))
        return Status::Fail;
    for (size_t i = 0; i < pieces.size(); ++i)
        if (Failed(pieces[i].Load(fmt::format("big_gib{}.adf", i + 1), kPieceScale)))
            return Status::Fail;
    return Status::Ok;
}

void CKFlagshipExplosion::StartFromShip(const CKShip& flagship)
{
    if (!Place(flagship.position))
        return;
    direction = flagship.up;
    debris.Start(position, {1, 0, 0}, kDebrisCount);
    // One index runs through both tables, so kPieceOffsets needs an entry for every element of
    // pieces.
    for (size_t i = 0; i < pieces.size(); ++i) {
        CKFragment& piece = pieces[i];
        piece.Detach(flagship.ToWorld(kPieceOffsets[i]), flagship.orientation);
        // One heading for all the sections, with speeds of 0.5 or 0.6, keeps the wreck together.
        piece.direction = flagship.forward;
        piece.speed = RandomBelow(2) * 0.1f + 0.5f;
        piece.spinAxis = RandomDirection();
        piece.spinRate = RandomBelow(10) * 0.01f;
    }
}

void CKFlagshipExplosion::Ignite()
{
    fire.Ignite(position, 1.0f, kFireFadeRate);
    fire2.Ignite(position, 1.0f, kFire2FadeRate);
    PostBlastLine(EnemyShot::Form::BlastWithoutId);
    kViewJolt.Post();
}

void CKFlagshipExplosion::Advance(float dt)
{
    AdvanceJets(dt);
    // The draw may fall on a section that has burst already; Burst then returns false and the view
    // is not jolted. So at most one goes up in a frame, from about 6.7 seconds on.
    if (elapsed > kFirstBurstTime && Burst(pieces[RandomBelow(pieces.size())]))
        kViewJolt.Post();
    for (CKFragment& piece : pieces) {
        piece.Fly(dt);
        piece.Update(dt);
    }

    elapsed += dt;
    if (elapsed > kDuration) {
        for (CKFragment& piece : pieces)
            Burst(piece);
        // At 40 a second the first ring's alpha of 255 lasts about 6.4 seconds, so it is normally
        // long out by now.
        if (fire.Alpha() == 0.0f && !HoldsLight()) {
            Activate(false);
            return;
        }
    }

    Glow(fire.Glow());
    const float growth = kFirstGrowth + kGrowthGain * elapsed;
    fire.Spread(dt, growth, direction);
    // The damping applies to each frame, not to time. A paused frame passes 1, or the ring would
    // shrink while dt is zero.
    fire2.Spread(dt, growth, direction, dt > 0.0f ? kFire2Damping : 1.0f);
    debris.Update(dt);
    AdvanceBlast(dt);
}

bool CKFlagshipExplosion::Burst(CKFragment& piece) const
{
    if (std::exchange(piece.burst, true))
        return false;
    piece.Hide();
    BigExplosion{kBigWreckPool, piece->position, direction}.Post();
    return true;
}
