/*
 * Plays the largest explosion, either for one of two sorts of wreck or for a strike on the planet.
 * Build loads just the parts its kind needs, which is why StartAt and Ignite ask whether a part is
 * loaded. Advance then moves the pieces, spreads fire and cloud, and switches the whole off once
 * its time is up and both fire and light have gone.
 */
#include "enemies/KDestroyerExplosion.h"

#include "Korvel/core/KRandom.h"
#include "Korvel/messages/KWorldMessages.h"
#include "enemies/KExplosionPool.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr BlastKind kBlast{"exp6.adf", 200.0f, 200.0f, 40.0f};
constexpr JetKind kJets{"exp_particles2.adf", 30.0f, 200, 30};

constexpr float kDuration = 5.0f;
constexpr float kFadingWreckDuration = 10.0f;

constexpr float kFireSize = 1.0f;
constexpr float kFireFadeRate = 100.0f;
constexpr float kCloudSize = 5.0f;
constexpr float kCloudFadeRate = 150.0f;
constexpr float kFirstGrowth = 2.0f;
constexpr float kGrowthGain = 5.0f; // a second

constexpr int kDebrisCount = 100;
constexpr int kPieceCount = 9;
constexpr float kPieceScale = 4.0f;
constexpr float kFirstBurstTime = 2.5f;

} // namespace

// The jets take their random courses first, the hull pieces last.
Status CKDestroyerExplosion::Build()
{
    const bool wreck = kind != Kind::PlanetStrike;
    // A braced list is evaluated in full and from left to right. That keeps the jets first, and a
    // part that fails does not keep the others from being tried.
    if (Failed(AllOf({wreck ? LoadJets(kJets) : Status::Ok,
                      kind == Kind::FadingWreck ? debris.LoadPair("destroyer_particles.adf") : Status::Ok,
                      kind == Kind::PlanetStrike ? shockCloud.Load("blast.adf", "shield") : Status::Ok,
                      LoadBlast(kBlast), kind == Kind::FadingWreck ? Status::Ok : fire.Load("fire6_.adf")})))
        return Status::Fail;
    return wreck ? BuildWreck() : Status::Ok;
}

Status CKDestroyerExplosion::BuildWreck()
{
    pieces.resize(kPieceCount);
    for (int i = 0; i < kPieceCount; ++i)
        if (Failed(pieces[i].Load(fmt::format("destroyer1_gib{}.adf", i + 1), kPieceScale, "destroyer")))
            return Status::Fail;
    return Status::Ok;
}

void CKDestroyerExplosion::StartAt(const Vec3& point, const Vec3& axis)
{
    if (!Place(point))
        return;
    direction = axis;
    if (debris.IsLoaded())
        debris.Start(point, {1, 0, 0}, kDebrisCount);
    for (CKFragment& piece : pieces) {
        piece.Scatter(point, Vec3(0.0f));
        if (kind == Kind::FadingWreck)
            piece.FadeAway();
    }
}

void CKDestroyerExplosion::Ignite()
{
    if (fire.IsLoaded())
        fire.Ignite(position, kFireSize, kFireFadeRate);
    if (shockCloud.IsLoaded()) {
        shockCloud.Ignite(position, kCloudSize, kCloudFadeRate);
        shockCloud.RewindTexture();
    }
    PostBlastLine(EnemyShot::Form::Blast);
}

void CKDestroyerExplosion::Advance(float dt)
{
    AdvanceJets(dt);
    // One piece is drawn on each frame, whether or not it has burst already. The nine therefore go
    // at irregular moments, and more slowly as fewer are left.
    if (kind == Kind::BurstingWreck && elapsed > kFirstBurstTime)
        Burst(pieces[RandomBelow(kPieceCount)]);
    for (CKFragment& piece : pieces) {
        piece.Fly(dt);
        piece.Update(dt);
    }

    elapsed += dt;
    if (elapsed > (kind == Kind::FadingWreck ? kFadingWreckDuration : kDuration)) {
        // Pieces the draw has missed burst now. This may run on several frames while the fire
        // fades, but Burst acts only once on a piece.
        if (kind == Kind::BurstingWreck)
            std::ranges::for_each(pieces, Burst);
        // Time alone does not end it. Until the fire is transparent and the light given back, the
        // code below goes on so that they can fade.
        if (fire.Alpha() == 0.0f && !HoldsLight()) {
            Activate(false);
            return;
        }
    }

    Glow(fire.Glow());
    // The rate itself rises, from 2 at the start to 27 after five seconds.
    const float growth = kFirstGrowth + kGrowthGain * elapsed;
    fire.Spread(dt, growth, direction);
    shockCloud.Spread(dt, growth, direction);
    debris.Update(dt);
    AdvanceBlast(dt);
}

void CKDestroyerExplosion::Burst(CKFragment& piece)
{
    // The piece is marked and tested in one step, so a second call posts no second explosion.
    if (std::exchange(piece.burst, true))
        return;
    piece.Hide();
    SmallExplosion{kScrapPool, piece->position}.Post();
}
