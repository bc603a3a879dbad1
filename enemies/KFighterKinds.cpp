/*
 * Tabulates the small craft, one entry per type, and looks an entry up by its number. An entry
 * joins role, scale, speed and toughness to as many as two batteries and, for dogfighters, the
 * engines. Types 0 to 5 fill one battery, 6 and 7 fill both, and 8 and 9 leave both at the empty
 * default. Muzzles and nozzles are handed over as spans, which own nothing, so their arrays must
 * live as long as the table.
 */
#include "enemies/KFighterKinds.h"

#include "enemies/KFighter.h"
#include "enemies/KKindTable.h"

namespace {

constexpr Ammunition kLightBolts{EnemyShotKind::Bolt, 0, 16};
constexpr Ammunition kBolts{EnemyShotKind::Bolt, 1, 16};
constexpr Ammunition kLightRockets{EnemyShotKind::Rocket, 0, 8};
constexpr Ammunition kRockets{EnemyShotKind::Rocket, 1, 8};
constexpr Ammunition kSingleBeam{EnemyShotKind::Beam, 0, 1};
constexpr Ammunition kTwinBeams{EnemyShotKind::Beam, 1, 2};
constexpr Ammunition kDroneBeams{EnemyShotKind::Beam, 4, 3};

// Muzzles, by the number of the model.
constexpr Vec3 kGuns1[]{{-0.802f, 0.023f, 0.438f}};
// Model numbers run one ahead of types: model 2 is type 1, and model 13 is the gun, type 12.
constexpr Vec3 kGuns2[]{{-0.269f, 0.728f, 0.436f}, {-0.269f, -0.691f, 0.436f}};
constexpr Vec3 kGuns3[]{{-1.067f, -0.006f, 0.03f}};
constexpr Vec3 kGuns4[]{{-0.107f, -0.724f, 0.313f}, {-0.107f, 0.713f, 0.313f}};
constexpr Vec3 kTubes5[]{{0.891f, -0.004f, -0.699f}};
constexpr Vec3 kTubes6[]{{-1.799f, 0.87f, -0.013f}, {-1.799f, -0.864f, -0.013f}};
constexpr Vec3 kTubes7[]{{-2.141f, 0.0f, 0.591f}};
constexpr Vec3 kGuns7[]{{-0.451f, 0.48f, -1.016f}, {-0.451f, -0.48f, -1.016f}};
constexpr Vec3 kTubes8[]{{-4.357f, 0.011f, -0.868f}};
constexpr Vec3 kGuns8[]{{-0.311f, 0.473f, 0.821f}, {-0.311f, -0.497f, 0.821f}};
constexpr Vec3 kGuns13[]{{-0.47f, -0.193f, 0.207f}};
// Three muzzles spaced around the z axis at the same z, shared by types 10 and 11.
constexpr Vec3 kDroneGuns[]{{-0.001f, 1.625f, 2.221f}, {1.408f, -0.896f, 2.221f}, {-1.408f, -0.896f, 2.221f}};

// A mirrored pair, one either side of the centre line, for types 0 to 3. Types 4 to 7 use the
// heavy pair.
constexpr Vec3 kLightNozzles[]{{1.311f, 0.377f, 0.0f}, {1.311f, -0.377f, 0.0f}};
constexpr Vec3 kHeavyNozzles[]{{1.163f, 0.47f, 0.0f}, {1.163f, -0.47f, 0.0f}};

constexpr Toughness kFrail{0.66f, 0.66f, 0.66f};
constexpr Toughness kSturdy{1.32f, 0.66f, 0.66f};
constexpr Toughness kShielded{1.32f, 1.32f, 0.132f};

// Turns volleys a second into seconds between volleys: 2.64 gives about 0.38, and 0.44 about 2.27.
// The rate must not be zero.
constexpr BatteryKind Guns(const Ammunition& ammunition, float volleysPerSecond, std::span<const Vec3> mounts)
{
    return {ammunition, 1.0f / volleysPerSecond, mounts};
}

using enum FighterRole;

// clang-format off
constexpr std::array<FighterKind, CKFighter::kTypeCount> kFighterKinds{{
    {Dogfighter, 3.0f, {9.9f}, kFrail, {Guns(kLightBolts, 2.64f, kGuns1)},
     {kLightNozzles, 1.0f, "burn1.adf", "fighter1_tail.tga"}},
    {Dogfighter, 3.0f, {11.88f}, kFrail, {Guns(kBolts, 2.64f, kGuns2)},
     {kLightNozzles, 1.0f, "burn2_fighter.adf", "fighter2_tail.tga"}},
    {Dogfighter, 3.0f, {13.86f}, kSturdy, {Guns(kSingleBeam, 0.44f, kGuns3)},
     {kLightNozzles, 1.0f, "burn2_fighter.adf", "fighter2_tail.tga"}},
    {Dogfighter, 3.0f, {15.84f}, kSturdy, {Guns(kTwinBeams, 0.44f, kGuns4)},
     {kLightNozzles, 1.0f, "burn1.adf", "fighter1_tail.tga"}},
    {Dogfighter, 1.5f, {17.82f}, kSturdy, {Guns(kLightRockets, 0.66f, kTubes5)},
     {kHeavyNozzles, 1.5f, "burn3_fighter.adf", "fighter5_tail.tga"}},
    {Dogfighter, 1.5f, {19.8f}, kSturdy, {Guns(kRockets, 1.32f, kTubes6)},
     {kHeavyNozzles, 1.5f, "burn4_fighter.adf", "fighter6_tail.tga"}},
    {Dogfighter, 1.5f, {21.78f}, kShielded, {Guns(kLightRockets, 0.66f, kTubes7), Guns(kBolts, 2.64f, kGuns7)},
     {kHeavyNozzles, 1.5f, "burn2_fighter.adf", "fighter7_tail.tga"}},
    {Dogfighter, 1.5f, {23.76f}, kShielded,
     {Guns(kLightRockets, 0.66f, kTubes8), Guns(kTwinBeams, 0.44f, kGuns8)},
     {kHeavyNozzles, 1.5f, "burn2_fighter.adf", "fighter2_tail.tga"}},
    {Drone, 1.0f, {3.3f, 1.0f, 2.0f}, {0.66f}},
    {Meteor, 0.5f, {9.9f, 5.0f, 10.0f}, {1.32f}},
    {Drone, 1.0f, {1.65f, 0.5f, 1.0f}, kFrail, {Guns(kLightBolts, 1.32f, kDroneGuns)}},
    {Drone, 1.0f, {1.65f, 0.5f, 1.0f}, {0.66f, 1.32f, 0.132f}, {Guns(kDroneBeams, 0.33f, kDroneGuns)}},
    {Gun, 3.0f, {9.9f}, kFrail, {Guns(kLightBolts, 1.32f, kGuns13)}},
}};
// clang-format on

} // namespace

// The type is the index, so entries must stay in order and `kTypeCount` must grow with them. One
// entry too many does not compile, but one too few does, and leaves a defaulted last entry: a
// dogfighter of scale 0.
const FighterKind* FindFighterKind(int type)
{
    return KindAt(kFighterKinds, type, "fighter");
}
