#include "enemies/KDestroyerKinds.h"

#include "enemies/KDestroyer.h"
#include "enemies/KEnemyLasers.h"
#include "enemies/KKindTable.h"

namespace {

constexpr Vec3 kBow[]{{-3.006f, 0.107f, -0.732f}, {-3.006f, -0.157f, -0.732f}};
constexpr Vec3 kLongBow[]{{-3.375f, -0.154f, -0.733f}, {-3.375f, 0.117f, -0.733f}};
constexpr Vec3 kWingTips[]{{1.443f, 4.165f, -1.409f}, {1.443f, -4.148f, -1.409f}};
constexpr Vec3 kPods[]{{2.322f, -4.458f, -0.332f}, {2.322f, 4.437f, -0.332f}};
constexpr Vec3 kBowThenPod[][2]{{kBow[0], kPods[0]}, {kBow[1], kPods[1]}};
constexpr Vec3 kPodThenBow[][2]{{kPods[0], kBow[0]}, {kPods[1], kBow[1]}};
constexpr Vec3 kDeck[]{{-0.853f, 1.743f, 0.193f}, {-0.853f, -1.777f, 0.193f}};
constexpr Vec3 kKeel[]{{0.0f, 0.3f, 0.0f}, {0.0f, -0.3f, 0.0f}};

constexpr Vec3 kNozzles[]{{5.049f, 1.93f, -0.281f}, {5.049f, -1.93f, -0.281f}};
constexpr Vec3 kLongNozzles[]{{5.931f, 2.12f, -0.282f}, {5.931f, -2.12f, -0.282f}};

constexpr BatteryKind Bolts(std::span<const Vec3> mounts)
{
    return {{EnemyShotKind::Bolt, 1, 20}, 1.0f / 2.64f, mounts};
}

constexpr BatteryKind Beams(std::span<const Vec3> mounts)
{
    return {{EnemyShotKind::Beam, 1, 2}, 1.0f / 0.66f, mounts};
}

constexpr BatteryKind Rockets(std::span<const Vec3> mounts, float volleysPerSecond = 1.32f)
{
    return {{EnemyShotKind::Rocket, 1, 16}, 1.0f / volleysPerSecond, mounts};
}

// A pair is fired again as soon as its first rocket is spent. One from the bow soon meets the player, while
// one from a pod passes him and flies on, so a stream that the pods lead runs dry for a while.
constexpr std::array kBowLedStream{Rockets(kBowThenPod[0], 2.64f), Rockets(kBowThenPod[1], 2.64f)};
constexpr std::array kPodLedStream{Rockets(kPodThenBow[0], 2.64f), Rockets(kPodThenBow[1], 2.64f)};

constexpr float kRegen = 0.132f;

// clang-format off
constexpr std::array<DestroyerKind, CKDestroyer::kTypeCount> kDestroyerKinds{{
    // speed  hull    shield          drones  front guns                         turns  top guns
    {9.9f,   {6.6f,   3.3f,   kRegen}, 10, 1, {Rockets(kBow)},                   false, {},           kNozzles},
    {9.9f,   {7.92f,  5.28f,  kRegen}, 11, 1, {Bolts(kWingTips), Rockets(kBow)}, false, {},           kNozzles},
    {9.9f,   {9.24f,  6.6f,   kRegen}, 10, 2, kPodLedStream,                     true,  {},           kNozzles},
    {9.9f,   {13.2f,  6.6f,   kRegen}, 11, 2, {Rockets(kBow)},                   false, Bolts(kDeck), kNozzles},
    {11.88f, {15.84f, 10.56f, kRegen}, 10, 3, {Bolts(kLongBow), Rockets(kPods)}, false, Bolts(kDeck), kNozzles},
    {11.88f, {18.48f, 13.2f,  kRegen}, 11, 3, kBowLedStream,                     true,  Bolts(kDeck), kNozzles},
    {14.52f, {19.8f,  14.52f, kRegen}, 10, 5, {Beams(kLongBow), Rockets(kPods)}, false, Beams(kDeck), kNozzles},
    {14.52f, {22.44f, 17.16f, kRegen}, 11, 5, kBowLedStream,                     true,  Beams(kDeck), kLongNozzles},
}};
// clang-format on

} // namespace

const DestroyerKind* FindDestroyerKind(int type)
{
    return KindAt(kDestroyerKinds, type, "destroyer");
}

BatteryKind HeavyGuns()
{
    return {{EnemyShotKind::Bolt, CKEnemyLasers::kHeavyKind, 2}, BombardmentInterval(), kKeel};
}
