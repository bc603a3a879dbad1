/*
 * Spaces out the seeds: with a random seed of 3, case 7 gets 300007.
 */
#include "tests/damage/Dice.h"

#include <gtest/gtest.h>

uint32_t SeedOf(int number)
{
    constexpr uint32_t kSeedsPerRun = 100'000;
    return GTEST_FLAG_GET(random_seed) * kSeedsPerRun + number;
}
