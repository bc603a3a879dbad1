/*
 * Keeps enemy ships supplied with shots and says when their guns may fire. A magazine makes its
 * shots once and lends them out again when idle; a battery keeps the timing and the muzzle
 * positions. Lent shots are then moved by the magazine's Update, apart from the battery.
 */
#include "enemies/KArsenal.h"

#include "Korvel/core/KRandom.h"
#include "Korvel/core/KSettings.h"
#include "enemies/KEnemyBeamLasers.h"
#include "enemies/KEnemyLasers.h"
#include "enemies/KEnemyRockets.h"
#include "enemies/KShip.h"

namespace {

std::unique_ptr<CKEnemyProjectile> MakeShot(const Ammunition& ammunition)
{
    if (ammunition.family == EnemyShotKind::Beam)
        return std::make_unique<CKEnemyBeamLasers>(ammunition.kind);
    if (ammunition.family == EnemyShotKind::Rocket)
        return std::make_unique<CKEnemyRockets>(ammunition.kind);
    return std::make_unique<CKEnemyLasers>(ammunition.kind);
}

} // namespace

// A shot that fails to load says so itself, and its gun fires blanks.
CKMagazine::CKMagazine(const Ammunition& ammunition) : ammunition(ammunition)
{
    for (int i = 0; i < ammunition.count; ++i)
        shots.emplace_back(MakeShot(ammunition))->Init();
}

CKMagazine::Group CKMagazine::TakeGroup(size_t size)
{
    // Groups begin at multiples of `size`: twenty shots in pairs are tried at 0, 2 and so on up to
    // 18. A remainder too small for a group is not lent.
    for (size_t first = 0; first + size <= shots.size(); first += size) {
        if (!shots[first]->IsActive()) {
            awake = true;
            return Shots().subspan(first, size);
        }
    }
    return {};
}

void CKMagazine::Update(float dt)
{
    // The flag is cleared and then gathered afresh from the shots, so a settled magazine skips the
    // loop until TakeGroup wakes it.
    if (!std::exchange(awake, false))
        return;
    for (const auto& shot : shots) {
        shot->Update(dt);
        awake |= shot->IsAwake();
    }
}

CKBattery::CKBattery(const CKShip& ship, CKMagazine& magazine, const BatteryKind& kind, float scale)
    : ship(&ship), magazine(&magazine), kind(kind), scale(scale)
{
}

void CKBattery::Advance(float dt)
{
    timer += dt;
    if (IsBurning())
        for (size_t gun = 0; gun < kind.mounts.size(); ++gun)
            magazine->Shots()[gun]->SetPosition(Muzzle(gun));
}

bool CKBattery::IsBurning() const
{
    return Fires(EnemyShotKind::Beam) && magazine->Shots().front()->IsActive();
}

CKMagazine::Group CKBattery::TakeShots()
{
    if (!magazine || timer <= kind.interval)
        return {};
    const CKMagazine::Group shots = magazine->TakeGroup(kind.mounts.size());
    // A battery that finds no free shots keeps its time and can try again on the next call.
    if (!shots.empty())
        timer = 0.0f;
    return shots;
}

Vec3 CKBattery::Muzzle(size_t gun) const
{
    return ship->ToWorld(kind.mounts[gun] * scale);
}

float BombardmentInterval()
{
    return 1.0f / 0.044f - 2.0f * settings.difficulty;
}

Vec3 PointOnPlanet(const Vec3& centre)
{
    const float spread = settings.spreadRadius;
    const Vec3 offset{RandomBetween(-spread, spread), RandomBetween(-spread, spread), 0.0f};
    // The player is at the origin, so `-centre` is the way to him, and the flat x-y offset is
    // turned to face it.
    return centre + Matrix::Turning({0, 0, 1}, Normalize(-centre)).TransformDirection(offset);
}

Vec3 ShotScatter()
{
    return RandomSteps(10, 0.1f) - 0.5f;
}

Vec3 VolleyScatter()
{
    return RandomSteps(80, 0.1f) - 4.0f;
}
