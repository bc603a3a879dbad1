#include "bench/Benchmarks.h"

#include "bench/Stage.h"

#include <malloc.h>

#include <fstream>
#include <string>

namespace {

constexpr int kGames = 10;
constexpr float kPlayTime = 2.0f; // seconds, not drawn
constexpr int kFramesDrawn = 5;   // so that every texture and buffer of the mission is made
constexpr double kBytesPerMib = 1024.0 * 1024.0;

// A line of /proc/self/status given in kB, such as "VmHWM:", in MiB.
double StatusMib(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) * 1024.0 / kBytesPerMib;
    return 0.0;
}

// What the program has allocated and not yet freed. Unlike the resident size it does not depend on how
// the allocator lays out and hands back its pages, so it shows a leak and nothing else. The menu behind
// which it is read flies past a sky drawn by chance, which makes a few MiB either way.
double LiveHeapMib()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kBytesPerMib;
}

// From here on the peak counts only what comes next, and not the pages that the benchmarks before this one
// have freed but the allocator still keeps.
void ForgetPeak()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace

void TenGames(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Stage stage;
        Playthrough& play = stage.play;
        ForgetPeak();
        double heapAfterFirst = 0.0;
        double residentAfterFirst = 0.0;
        for (int game = 0; game < kGames; ++game) {
            play.EnterMission(Stage::kHeaviestMission);
            play.Run(kPlayTime);
            play.drawing = true;
            for (int frame = 0; frame < kFramesDrawn; ++frame)
                stage.Frame();
            play.drawing = false;
            play.AbandonMission();
            if (!play.FindTheMainMenu())
                return Fail(state, "the game did not lead back to the main menu");
            if (game == 0) {
                heapAfterFirst = LiveHeapMib();
                residentAfterFirst = StatusMib("VmRSS:");
            }
        }
        state.counters["peak_mib"] = StatusMib("VmHWM:");
        state.counters["heap_growth_mib"] = LiveHeapMib() - heapAfterFirst;
        state.counters["resident_growth_mib"] = StatusMib("VmRSS:") - residentAfterFirst;
        if (!play.log.Complaints().empty())
            return Fail(state, play.log.Complaints().front().c_str());
        state.ResumeTiming();
    }
}
