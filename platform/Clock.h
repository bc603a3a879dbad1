#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace platform {

// A stopwatch for frames.
class Clock {
public:
    // Seconds since the previous lap, or since the clock was made.
    float Lap();

    // From now on every lap lasts exactly this long, whatever time really passes.
    void SetFixedStep(float seconds) { fixedStep = seconds; }

private:
    std::chrono::steady_clock::time_point lapStart = std::chrono::steady_clock::now();
    std::optional<float> fixedStep;
};

// Counted from some moment in the past; wraps around.
uint32_t Milliseconds();

void Sleep(std::chrono::milliseconds duration);

} // namespace platform
