#include "bench/Benchmarks.h"

namespace {

bool failed = false;

} // namespace

void Fail(benchmark::State& state, const char* reason)
{
    state.SkipWithError(reason);
    failed = true;
}

// The driver draws in threads of its own, so only the clock on the wall says when enough frames have run.
BENCHMARK(TenLayers)->Name("Reference/TenLayers")->UseRealTime();
BENCHMARK(BattleFrame)->Name("Frame/Battle");
BENCHMARK(BattleSimulation)->Name("Simulation/Battle");
BENCHMARK(LoadHeaviest)->Name("Load/Heaviest");
BENCHMARK(Scaling)->Arg(20)->Arg(160);
BENCHMARK(TenGames)->Name("Memory/TenGames")->Iterations(1);

// The column to read is "Time", which is real time. "CPU" leaves out the threads of a software renderer.
int main(int argc, char** argv)
{
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return failed ? 1 : 0;
}
