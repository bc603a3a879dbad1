#pragma once

#include "enemies/KProps.h"

#include <array>

class CKDestroyerExplosion;
class CKFighterExplosion;
struct BigExplosion;
struct SmallExplosion;

// The `pool` of a `SmallExplosion` request.
constexpr int kBonusBurstPool = 0;    // a silent flash
constexpr int kPlainBlastPool = 1;    // fire and noise, no wreckage
constexpr int kFighterWreckPool = 2;  // the pieces of a fighter
constexpr int kDroneWreckPool = 3;    // the pieces of a drone
constexpr int kSilentScrapPool = 4;   // scrap, as it breaks from a dying destroyer
constexpr int kScrapPool = 5;         // scrap, with the noise
constexpr int kMeteorShatterPool = 6; // burning stones

// The `pool` of a `BigExplosion` request.
constexpr int kBurstingWreckPool = 0; // hull pieces that explode in their turn
constexpr int kBigWreckPool = 1;      // hull pieces that fade
constexpr int kPlanetStrikePool = 2;

// Keeps a game's explosions ready, fifteen of each sort, and starts one for every request on the bus. It is
// updated after everything else, so a request is served once, in the frame in which it was posted; one that
// finds all fifteen busy is dropped. It also keeps the scars that strikes leave on the planet.
class CKExplosionPool final : public CKLoopEntity {
public:
    static constexpr int kPoolSize = 15;

    CKExplosionPool();
    ~CKExplosionPool() override;

    // Never fails: explosions whose content is missing are simply not shown.
    Status Init() override;
    Status Update(float dt) override;

    int RunningCount() const;

private:
    template <typename Visit>
    void ForEachExplosion(Visit visit) const;
    void Serve(const SmallExplosion& request);
    void Serve(const BigExplosion& request);
    void MarkPlanet(const Vec3& point, const Vec3& normal);

    std::array<std::vector<std::unique_ptr<CKFighterExplosion>>, 7> smallPools;
    std::array<std::vector<std::unique_ptr<CKDestroyerExplosion>>, 3> bigPools;
    std::array<CKProp, kPoolSize> marks;
};
