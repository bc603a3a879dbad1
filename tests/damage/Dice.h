#pragma once

#include <cstdint>
#include <iterator>
#include <random>

// The chance in a test. It is the same on every machine, and leaves the game's own generator alone.
class Dice {
public:
    explicit Dice(uint32_t seed) : engine(seed) {}

    size_t Below(size_t count) { return engine() % count; }
    int Between(int low, int high) { return low + static_cast<int>(Below(high - low + 1)); }
    bool OneIn(size_t count) { return Below(count) == 0; }

    template <typename Items>
    const auto& Pick(const Items& items)
    {
        return std::data(items)[Below(std::size(items))];
    }

private:
    std::mt19937 engine;
};

// The seed of a test's numbered case. Every run has the same ones, unless --gtest_random_seed asks for
// others.
uint32_t SeedOf(int number);
