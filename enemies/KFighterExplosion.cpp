/*
 * Stages the burst of a small craft, or the flash of a bonus. The constructor settles whether
 * there is wreckage, Build loads what the kind needs, and StartAt or StartFromObject starts the
 * wreckage, provided Place accepts the point. Advance then drives jets, wreckage, fire and blast,
 * counts the time in `elapsed`, and switches the explosion off once its last effects have died
 * away.
 */
#include "enemies/KFighterExplosion.h"

#include "Korvel/core/KSettings.h"
#include "Korvel/messages/KWorldMessages.h"
#include "enemies/KFighter.h"

namespace {

constexpr BlastKind kBonusBlast{"exp2_bonus.adf", 16.0f, 84.0f, 6.0f};
constexpr BlastKind kShipBlast{"exp2.adf", 32.0f, 42.0f, 6.0f};
constexpr BlastKind kMeteorBlast{"exp2_2.adf", 64.0f, 42.0f, 6.0f};
constexpr JetKind kJets{"exp_particles.adf", 10.0f, 100, 25};

constexpr float kDuration = 7.0f;
constexpr float kFireSize = 0.01f;
constexpr float kFireFadeRate = 555.0f;
constexpr float kFireGrowth = 3.0f; // at first; it gains 1 a second

// Where the pieces of the two models sit in the ship, in world units.
constexpr Vec3 kFighterPieces[]{{0.996f, -2.163f, 0.393f},  {-0.204f, -0.747f, 0.879f},
                                {-0.489f, -2.166f, 0.765f}, {-0.027f, 0.759f, 0.876f},
                                {0.807f, 4.188f, 0.003f},   {1.983f, 3.414f, 0.069f}};
constexpr Vec3 kDronePieces[]{{-2.2725f, 0.618f, -0.1785f}, {0.807f, -2.244f, -1.152f},
                              {2.418f, -2.595f, -0.3165f},  {1.9725f, -0.0315f, -0.0855f},
                              {0.8505f, 0.6855f, 0.6225f},  {0.8025f, 2.0385f, -0.3855f},
                              {2.181f, 1.662f, -0.0525f},   {2.886f, 4.1925f, -0.813f}};

// By `Kind`, from `Fighter` on.
constexpr std::array kWreckage{
    GibKind{.model = "fighter1", .modelScale = 3.0f, .modelPieces = kFighterPieces, .scaleSteps = 10},
    GibKind{.model = "fighter5", .modelScale = 1.5f, .modelPieces = kDronePieces},
    GibKind{},
    GibKind{.stones = true, .smallest = 0.1f, .scaleStep = 1.0f / 30.0f},
};

} // namespace

CKFighterExplosion::CKFighterExplosion(Kind kind, bool silent, bool wantGibs) : kind(kind), silent(silent)
{
    // Bonus is the first value of the enum and has no row in `kWreckage`, so it must be kept out
    // before the index is taken. Meteor, for instance, is 4, and 4 - 1 gives row 3, the stones.
    if (wantGibs && settings.gibs && kind != Kind::Bonus)
        gibs.emplace(kWreckage[static_cast<int>(kind) - static_cast<int>(Kind::Fighter)]);
}

Status CKFighterExplosion::Build()
{
    if (kind != Kind::Bonus)
        return AllOf({LoadJets(kJets), fire.Load("fire6.adf"),
                      LoadBlast(kind == Kind::Meteor ? kMeteorBlast : kShipBlast),
                      gibs ? gibs->Load() : Status::Ok});

    // The animation is not seen, but still times the flash and the light.
    if (Failed(LoadBlast(kBonusBlast)))
        return Status::Fail;
    blast->FindPart("sprite0")->visible = false;
    return Status::Ok;
}

void CKFighterExplosion::StartAt(const Vec3& point, const Vec3& velocity)
{
    if (Place(point) && gibs)
        gibs->Start(point, velocity, nullptr);
}

void CKFighterExplosion::StartFromObject(const CKFighter& fighter, const Vec3& velocity)
{
    if (!Place(fighter.position))
        return;
    // The ship's own z axis, turned into the world, is the direction handed to the fire in
    // Advance.
    direction = fighter.orientation.TransformDirection({0, 0, 1});
    if (gibs)
        gibs->Start(position, velocity, &fighter.orientation);
}

void CKFighterExplosion::Activate(bool on, bool withSound)
{
    CKExplosion::Activate(on);
    // The sound waits for the base class to have made it active, so switching off is silent.
    if (IsActive() && withSound && !silent)
        SoundEvent{kind == Kind::Bonus ? "bonus_exp" : "fighter_exp", position}.Post();
}

void CKFighterExplosion::Ignite()
{
    if (kind == Kind::Bonus)
        return;
    fire.Ignite(position, kFireSize, kFireFadeRate);
    PostBlastLine(EnemyShot::Form::Blast);
}

void CKFighterExplosion::Advance(float dt)
{
    AdvanceJets(dt);
    if (gibs)
        gibs->Update(dt, elapsed);
    elapsed += dt;
    // Past seven seconds this runs in each frame until nothing is left over. Pending wreckage, a
    // held light or a fire that still shows each keep the explosion active, and switching off
    // sooner would cut them short.
    if (elapsed > kDuration) {
        if (gibs)
            gibs->BurstTheRest();
        if (!(gibs && gibs->IsPending()) && !HoldsLight() && fire.Alpha() == 0.0f) {
            CKExplosion::Activate(false);
            return;
        }
    }
    // Growth quickens with age: 2 seconds in, the rate is 3 + 2 = 5.
    fire.Spread(dt, kFireGrowth + elapsed, direction);
    AdvanceBlast(dt);
}
