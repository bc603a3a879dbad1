/*
 * Flies the wreckage of a small explosion. The first slots of gibs belong to the ship's model, if
 * there is one, and the rest to scrap or stones. Each frame Update moves all the pieces, then
 * draws lightning between the model's, and only then handles fire, smoke and bounces. A model's
 * piece that bursts stays shown until its own small fire has finished, which is what IsPending
 * waits for. The caller keeps the clock and decides when BurstTheRest is due.
 */
#include "enemies/KGibs.h"

#include "Korvel/audio/KAudio.h"
#include "Korvel/core/KRandom.h"
#include "Korvel/scene/KAutoSprite.h"
#include "Korvel/scene/KParticleEmitter.h"
#include "Korvel/scene/KSceneGlobals.h"
#include "enemies/KExplosion.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr int kScrapShapes = 6;

constexpr Vec3 kSparkVelocity{0.0f, 0.0f, 10.0f};
constexpr float kSparkDrag = 3.6f;
constexpr int kSparkCount = 150;

// The three emitters of a piece's smoke: how fast each blows backward, and its puffs for each roll of the
// die.
struct SmokeLayer {
    float speed;
    int puffs;
};
constexpr std::array kSmokeLayers{SmokeLayer{0.1f, 10}, SmokeLayer{1.0f, 10}, SmokeLayer{0.1f, 15}};

constexpr float kFirstBurstTime = 3.5f;

constexpr size_t kArcCount = 10;
constexpr float kLongestArc = 10.0f;
constexpr float kArcWidth = 0.125f; // of its length
constexpr std::array<std::string_view, 3> kArcTextures{"lightning1.tga", "lightning2.tga", "lightning3.tga"};

constexpr float kBounceDistance = 3.0f;
constexpr float kHullDistance = 0.6f; // of the way from the player to a bouncing piece

} // namespace

Status CKGibs::Load()
{
    if (Failed(sparks.Load("exp_sparks.adf")))
        return Status::Fail;
    sparks.Emitter(0).SetDrag(kSparkDrag);
    for (size_t slot = 0; slot < gibs.size(); ++slot)
        if (Failed(LoadGib(slot)))
            return Status::Fail;
    // Only a ship's wreckage clangs and arcs; for other kinds the sounds stay null and lightning
    // stays empty.
    if (!IsShip())
        return Status::Ok;
    for (size_t i = 0; i < metalSounds.size(); ++i)
        metalSounds[i] = audio.GetSound(fmt::format("metal{}.wav", i + 1), SoundMode::Spatial);
    return LoadArcs();
}

Status CKGibs::LoadGib(size_t slot)
{
    Gib& gib = gibs[slot];
    if (Failed(AllOf({gib.smoke.Load("exp_smoke2.adf", {"particles0", "particles1", "particles2"}),
                      IsShip() ? gib.sparks.Load("iskry.adf") : Status::Ok})))
        return Status::Fail;

    // Only these slots load a burst, so only their pieces may be passed to the method Burst.
    // Update asks IsFinished just of fragments that have burst, which keeps it off the slots
    // without one.
    if (slot < kind.modelPieces.size()) {
        if (Failed(gib.burst.Load("small_exp.adf")))
            return Status::Fail;
        gib.burst->SetScale(kind.modelScale);
        return gib.fragment.Load(fmt::format("{}_gib{}.adf", kind.model, slot + 1), kind.modelScale,
                                 "fighter");
    }

    // Size and shape are drawn here, at loading, so a slot keeps them through every start. The
    // defaults of GibKind give 0.5 to 1.9 in steps of 0.1.
    const float scale = kind.smallest + RandomBelow(kind.scaleSteps) * kind.scaleStep;
    if (kind.stones)
        return gib.fragment.Load("stone_fire.adf", scale, "stone");
    return gib.fragment.Load(fmt::format("gib{}.adf", RandomBelow(kScrapShapes) + 1), scale, "fighter");
}

Status CKGibs::LoadArcs()
{
    constexpr std::string_view kFile = "lightning.adf";
    lightning.resize(kArcCount);
    for (Arc& arc : lightning) {
        if (Failed(arc.object.Load(kFile)))
            return Status::Fail;
        // Loading leaves the arc hidden, and a hidden prop ignores Update. It is shown once here,
        // and DrawLightning then updates just the arcs that have a pair.
        arc.object.Show();
        arc.beam = arc.object->FindPart<CKAutoSprite>("autosprite0");
        if (Failed(Require(arc.beam, kFile, "autosprite0")))
            return Status::Fail;
    }
    return Status::Ok;
}

void CKGibs::Start(const Vec3& point, const Vec3& velocity, const Matrix* orientation)
{
    finalBurstDone = false;
    sparks.Start(point, kSparkVelocity, kSparkCount);
    for (size_t slot = 0; slot < gibs.size(); ++slot) {
        CKFragment& fragment = gibs[slot].fragment;
        if (!orientation) {
            fragment.Scatter(point, velocity);
        } else if (slot < kind.modelPieces.size()) {
            // A model's piece keeps its place and attitude in the ship and takes the common
            // velocity as its direction. It skips FadeAway below, since it is to leave by
            // bursting.
            fragment.PickSpin();
            fragment.Detach(point + orientation->TransformDirection(kind.modelPieces[slot]), *orientation);
            fragment.direction = velocity;
            fragment.PickSpeed();
            continue;
        } else {
            fragment.Throw(point, velocity);
        }
        fragment.FadeAway();
    }
    // The smoke draws its puffs only once every piece is on its way.
    for (Gib& gib : gibs) {
        gib.bounced = false;
        gib.burst.Hide();
        gib.sparks.Hide();
        StartSmoke(gib, point);
    }
}

void CKGibs::StartSmoke(Gib& gib, const Vec3& point)
{
    // Start gives every emitter the same direction and count, so it has to come before the
    // settings of the single layers.
    gib.smoke.Start(point, Vec3(0.0f), 0);
    for (size_t i = 0; i < kSmokeLayers.size(); ++i) {
        gib.smoke.Emitter(i).SetEmitDirection(-gib.fragment.direction * kSmokeLayers[i].speed);
        // A roll of 0 still leaves one puff, and a roll of 4 gives 41 or 61. With no puffs at all
        // the spray would hide itself at its first update.
        gib.smoke.Emitter(i).SetEmitCount(kSmokeLayers[i].puffs * RandomBelow(5) + 1);
    }
}

void CKGibs::Update(float dt, float elapsed)
{
    sparks.Update(dt);
    // IsShip guards the draw, which needs at least one model piece. A draw that falls on a piece
    // already burst changes nothing, so the bursts come at uneven intervals.
    if (IsShip() && !finalBurstDone && elapsed > kFirstBurstTime)
        Burst(gibs[RandomBelow(static_cast<int>(kind.modelPieces.size()))]);

    for (Gib& gib : gibs) {
        gib.fragment.Fly(dt);
        gib.smoke.Follow(gib.fragment->position);
    }
    DrawLightning(dt);

    for (Gib& gib : gibs) {
        // A piece that has burst goes, smoke and all, with the last of its fire.
        if (gib.fragment.burst && gib.burst.IsFinished())
            gib.fragment.Hide();
        if (gib.fragment.IsShown()) {
            gib.burst.Update(dt);
            gib.fragment.Update(dt);
            gib.smoke.Update(dt);
            if (IsShip() && !finalBurstDone && !gib.bounced &&
                Length(gib.fragment->position - playerPosition) <= kBounceDistance)
                Bounce(gib);
        }
        // Kept outside the test above, so that the sparks of a bounce can outlive their piece.
        gib.sparks.Update(dt);
    }
}

void CKGibs::Burst(Gib& gib)
{
    if (!std::exchange(gib.fragment.burst, true))
        gib.burst.PlayAt(gib.fragment->position);
}

void CKGibs::BurstTheRest()
{
    finalBurstDone = true;
    for (Gib& gib : ModelPieces())
        Burst(gib);
}

bool CKGibs::IsPending() const
{
    // Without a model the range is empty and the answer is false.
    return std::any_of(gibs.begin(), gibs.begin() + kind.modelPieces.size(),
                       [](const Gib& gib) { return gib.fragment.IsShown(); });
}

// Each pair that is close enough has two even chances in every frame, one from either end. The pairs are all
// chosen before any arc is drawn.
void CKGibs::DrawLightning(float dt)
{
    struct Pair {
        const CKFragment* first;
        const CKFragment* second;
        float length;
    };
    const std::span<Gib> pieces = ModelPieces();
    std::vector<Pair> pairs;
    const auto listed = [&](const CKFragment* a, const CKFragment* b) {
        return std::ranges::any_of(pairs, [&](const Pair& pair) {
            return (pair.first == a && pair.second == b) || (pair.first == b && pair.second == a);
        });
    };
    for (size_t a = 0; a < pieces.size(); ++a) {
        for (size_t b = 0; b < pieces.size(); ++b) {
            const CKFragment& first = pieces[a].fragment;
            const CKFragment& second = pieces[b].fragment;
            // The coin is tossed for (a, b) and again for (b, a), so a pair within reach is listed
            // with a chance of 3 in 4.
            if (a == b || !first.IsShown() || !second.IsShown() || RandomBelow(2) == 0)
                continue;
            const float length = Length(second->position - first->position);
            if (length <= kLongestArc && !listed(&first, &second))
                pairs.push_back({&first, &second, length});
        }
    }

    // Pairs beyond the number of arcs go without in this frame: six pieces can form fifteen pairs,
    // but there are ten arcs.
    for (size_t i = 0; i < std::min(pairs.size(), lightning.size()); ++i) {
        Arc& arc = lightning[i];
        arc.beam->SetTextureName(kArcTextures[RandomBelow(kArcTextures.size())]);
        arc.beam->width = pairs[i].length * kArcWidth;
        arc.beam->SetEndpoints(pairs[i].first->Object().position, pairs[i].second->Object().position);
        arc.object.Update(dt);
    }
}

void CKGibs::Bounce(Gib& gib)
{
    CKFragment& fragment = gib.fragment;
    const Vec3 point = fragment->position;
    gib.bounced = true;
    Clang(point);
    // The normal runs from the world's origin to the piece: at (0, 0, 3) a direction of (0, 0, -1)
    // becomes (0, 0, 1). The speed stays as it was.
    fragment.direction = glm::reflect(fragment.direction, Normalize(point));
    fragment.PickSpin();
    gib.sparks.Start(point * kHullDistance, fragment.direction * 2.0f, (RandomBelow(3) + 1) * 20);

    // The line comes from well outside the ship, on the piece's side, and runs right through it.
    const Vec3 to = point + Normalize(playerPosition - point) * 10.0f;
    // With the player at the origin and the piece at (0, 0, 3), the line ends at (0, 0, -7) and
    // starts at (0, 0, 41).
    const Vec3 from = point * 2.0f - to * 5.0f;
    EnemyShot{.from = from,
              .to = to,
              .damage = kBlastDamage,
              .id = EnemyShot::kBlastId,
              .form = EnemyShot::Form::Blast}
        .Post();
}

void CKGibs::Clang(const Vec3& point)
{
    // An idle sound is preferred. When all are playing, one picked at random is cut short and
    // starts over.
    auto sound = std::ranges::find_if_not(metalSounds, &CKSound::IsPlaying);
    if (sound == metalSounds.end()) {
        sound = metalSounds.begin() + RandomBelow(metalSounds.size());
        (*sound)->Rewind();
    }
    (*sound)->SetPosition(point, Vec3(0.0f));
    (*sound)->Play();
}
