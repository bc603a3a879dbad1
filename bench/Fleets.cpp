/*
 * Builds the lists of fleets that `Stage::Enter` writes into its mission. Both are free of chance,
 * so a benchmark meets the same line-up on each run.
 */
#include "bench/Fleets.h"

#include "enemies/KFlagship.h"

#include <cmath>

namespace {

constexpr int kGate = CKFlagship::kGateType;
constexpr int kDogfighterTypes = 8;
constexpr int kBoltDrone = 10;

} // namespace

std::vector<Stage::Fleet> Armada()
{
    // Empty braces in third place mean no fighters, so that the number after them lands in
    // `destroyers`.
    return {
        {1, {-380.0f, -120.0f, -200.0f}},
        {kGate, {-200.0f, -70.0f, -60.0f}, {}, {6}},
        {kGate, {-110.0f, 120.0f, -170.0f}, {}, {4}},
        {kGate, {-150.0f, -60.0f, -110.0f}, {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 6}},
        {kGate, {-150.0f, 100.0f, -40.0f}, {7, 6, 5, 4, 3, 2, 1, 0, 1, 0, 6}},
        {kGate, {-110.0f, 20.0f, -160.0f}, {1, 0, 6, 1, 5, 0, 7, 1, 6, 0}},
        {kGate, {-130.0f, -70.0f, -40.0f}, {kBoltDrone, kBoltDrone}},
        {kGate, {-100.0f, 80.0f, -100.0f}, {kBoltDrone}},
    };
}

std::vector<Stage::Fleet> Swarm(int fighters)
{
    constexpr int kPerGate = 10;
    constexpr float kDistance = 150.0f;
    std::vector<Stage::Fleet> gates;
    for (int i = 0; i < fighters; ++i) {
        // Starts a gate at fighters 0, 10, 20 and so on, which also means `back()` below has a
        // gate to return. 25 fighters make three gates, with 10, 10 and 5.
        if (i % kPerGate == 0) {
            const float turn = static_cast<float>(gates.size());
            gates.push_back(
                {kGate, kDistance * Normalize(Vec3(std::cos(turn), std::sin(turn), std::sin(2.4f * turn)))});
        }
        gates.back().fighters.push_back(i % kDogfighterTypes);
    }
    return gates;
}
