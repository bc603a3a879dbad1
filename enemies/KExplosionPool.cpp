/*
 * Builds all explosions in advance and hands them out to requests. Each frame it first advances
 * everything, then serves the small and the big requests by taking the first idle explosion of the
 * pool they name. Nothing is handed back explicitly: an explosion is free again as soon as it is
 * no longer active. Planet marks work the same way, except that they are never hidden again.
 */
#include "enemies/KExplosionPool.h"

#include "Korvel/messages/KWorldMessages.h"
#include "enemies/KDestroyerExplosion.h"
#include "enemies/KFighter.h"
#include "enemies/KFighterExplosion.h"

#include <algorithm>

namespace {

struct SmallPool {
    CKFighterExplosion::Kind kind;
    bool silent;
    bool wantGibs;
};

// Both tables are in the order of the pools' numbers.
constexpr std::array kSmallPools{
    SmallPool{CKFighterExplosion::Kind::Bonus, true, false},
    SmallPool{CKFighterExplosion::Kind::Fighter, false, false},
    SmallPool{CKFighterExplosion::Kind::Fighter, false, true},
    SmallPool{CKFighterExplosion::Kind::Drone, false, true},
    SmallPool{CKFighterExplosion::Kind::Scrap, true, true},
    SmallPool{CKFighterExplosion::Kind::Scrap, false, true},
    SmallPool{CKFighterExplosion::Kind::Meteor, false, true},
};

constexpr std::array kBigPools{
    CKDestroyerExplosion::Kind::BurstingWreck,
    CKDestroyerExplosion::Kind::FadingWreck,
    CKDestroyerExplosion::Kind::PlanetStrike,
};

constexpr float kMarkScale = 2.0f;

// Null if all are busy, or there is no pool of that number.
template <typename Explosion, size_t N>
Explosion* FindIdle(const std::array<std::vector<std::unique_ptr<Explosion>>, N>& pools, int number)
{
    // The number comes from the request, so it is checked before it is used as an index: -1, or 7
    // for the small pools, gives null and the request is dropped.
    if (number < 0 || number >= static_cast<int>(N))
        return nullptr;
    const auto idle = std::ranges::find_if_not(pools[number], &Explosion::IsActive);
    // When all are active the search returns the end, which must not be dereferenced.
    return idle == pools[number].end() ? nullptr : idle->get();
}

} // namespace

// Both are defined here because destroying the unique_ptr members needs the full explosion types,
// which the header only declares.
CKExplosionPool::CKExplosionPool() = default;
CKExplosionPool::~CKExplosionPool() = default;

// The method is const, yet visitors get explosions they can change, since a const unique_ptr still
// points to a mutable object. Update relies on this.
template <typename Visit>
void CKExplosionPool::ForEachExplosion(Visit visit) const
{
    for (const auto& pool : smallPools)
        for (const auto& explosion : pool)
            visit(*explosion);
    for (const auto& pool : bigPools)
        for (const auto& explosion : pool)
            visit(*explosion);
}

// The pools are filled a round at a time, each new explosion built at once, and building draws random
// numbers: this order decides the look of each one.
Status CKExplosionPool::Init()
{
    for (int round = 0; round < kPoolSize; ++round) {
        for (size_t i = 0; i < kSmallPools.size(); ++i) {
            const auto& [kind, silent, wantGibs] = kSmallPools[i];
            smallPools[i].push_back(std::make_unique<CKFighterExplosion>(kind, silent, wantGibs));
            // The result is ignored on purpose: an explosion that failed to build stays in its
            // pool, and Place refuses it.
            smallPools[i].back()->Init();
        }
    }
    // There are as many marks as rounds, so this loop also makes fifteen of each big kind: 45,
    // besides the 105 small ones.
    for (CKProp& mark : marks) {
        for (size_t i = 0; i < kBigPools.size(); ++i) {
            bigPools[i].push_back(std::make_unique<CKDestroyerExplosion>(kBigPools[i]));
            bigPools[i].back()->Init();
        }
        mark.Load("xplode.adf");
    }
    return Status::Ok;
}

Status CKExplosionPool::Update(float dt)
{
    // Advancing comes before serving, so an explosion that ends in this frame can be reused at
    // once, and a new one takes its first step in the next frame.
    ForEachExplosion([dt](CKExplosion& explosion) { explosion.Update(dt); });
    for (CKProp& mark : marks)
        mark.Update(dt);
    for (const SmallExplosion& request : SmallExplosion::Posted())
        Serve(request);
    for (const BigExplosion& request : BigExplosion::Posted())
        Serve(request);
    return Status::Ok;
}

int CKExplosionPool::RunningCount() const
{
    int count = 0;
    ForEachExplosion([&](const CKExplosion& explosion) { count += explosion.IsActive(); });
    return count;
}

void CKExplosionPool::Serve(const SmallExplosion& request)
{
    CKFighterExplosion* explosion = FindIdle(smallPools, request.pool);
    if (!explosion)
        return;
    const Vec3 motion = request.motion.value_or(Vec3(0.0f));
    // A request that names an object needs a living CKFighter to copy from. If the object is gone
    // or is of another class, the cast gives null and nothing starts.
    if (!request.object)
        explosion->StartAt(request.position, motion);
    else if (const auto* fighter = dynamic_cast<const CKFighter*>(CKGameObject::Find(*request.object)))
        explosion->StartFromObject(*fighter, motion);
    else
        return;
    explosion->Activate(request.on, request.withSound);
}

void CKExplosionPool::Serve(const BigExplosion& request)
{
    CKDestroyerExplosion* explosion = FindIdle(bigPools, request.pool);
    // Returning here also skips the mark, so a strike that finds no idle explosion leaves no scar.
    if (!explosion)
        return;
    const Vec3 axis = request.direction.value_or(Vec3(0, 0, 1));
    explosion->StartAt(request.position, axis);
    explosion->Activate(true);
    if (request.marksPlanet)
        MarkPlanet(request.position, axis);
}

// A scar stays for the rest of the game, so there are only ever fifteen.
void CKExplosionPool::MarkPlanet(const Vec3& point, const Vec3& normal)
{
    // Since marks stay shown, the first one not shown is the next unused one; once all fifteen are
    // used, further strikes leave none.
    const auto mark = std::ranges::find_if_not(marks, &CKProp::IsShown);
    if (mark == marks.end() || !mark->IsLoaded())
        return;
    mark->Show();
    // The mark is doubled in size, its z axis is turned to the normal, and only then is it moved,
    // so the scaling does not affect the point.
    mark->Object().SetWorldMatrix(
        (Matrix::Scaling(kMarkScale) * Matrix::Turning({0, 0, 1}, normal)).WithOrigin(point));
}
