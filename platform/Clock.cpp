/*
 * Measures time on the steady clock, which setting the system time does not disturb.
 */
#include "platform/Clock.h"

#include <thread>
#include <utility>

using namespace std::chrono;

namespace platform {

float Clock::Lap()
{
    const steady_clock::time_point now = steady_clock::now();
    // The lap restarts even under a fixed step, which only replaces the result.
    const duration<float> passed = now - std::exchange(lapStart, now);
    return fixedStep.value_or(passed.count());
}

uint32_t Milliseconds()
{
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void Sleep(milliseconds duration)
{
    std::this_thread::sleep_for(duration);
}

} // namespace platform
