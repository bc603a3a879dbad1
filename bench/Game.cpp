/*
 * Measures whole frames of the game and the loading of a mission. Each benchmark builds a `Stage`,
 * and the clock is stopped around setup and bookkeeping or the setup is done before the timed
 * loop. `KeepRunningBatch` counts a batch of frames or loads as that many iterations, so the
 * reported time is for one of them. A scene that turns out too small, or a load that logs a
 * complaint, ends in `Fail`.
 */
#include "bench/Benchmarks.h"

#include "bench/Fleets.h"
#include "bench/SteadyFight.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace {

// The battle is always the same eight seconds, however often it is asked for.
constexpr int kBattleFrames = 480;
constexpr int kOpeningFrames = 120; // in which the fight gets going and the driver warms up

constexpr int kFewestShips = 30;
constexpr int kFewestShots = 100;
// `SteadyFight` orders a kill every 60 steps, about eight in 480 frames; six leaves room for steps
// that find no victim.
constexpr int kFewestKills = 6; // each of which is an explosion;

// What a battle held, frame by frame.
struct Census {
    void Take()
    {
        const int ships = Stage::ShipsAlive();
        const int shots = Stage::EnemyShotsAlive();
        // Kills are read off drops in the count: from 38 to 36 adds 2, a rise adds 0. `lastShips`
        // starts at 0, so the first frame adds nothing.
        kills += std::max(lastShips - ships, 0);
        lastShips = ships;
        fewestShips = std::min(fewestShips, ships);
        fewestShots = std::min(fewestShots, shots);
        shipsInView += Stage::ShipsInView();
        ++frames;
    }

    int frames = 0;
    int lastShips = 0;
    int fewestShips = std::numeric_limits<int>::max();
    int fewestShots = std::numeric_limits<int>::max();
    int kills = 0;
    double shipsInView = 0.0;
};

// Expects the clock stopped and leaves it stopped; `Battle` starts it again before asking for the
// next batch.
Census FightBattle(benchmark::State& state, bool drawn)
{
    Stage stage;
    stage.Enter(Armada());
    // Made after `Enter`, because it strengthens the ships that exist at that moment, and after
    // `stage`, so that it lets go of `play` before `play` is destroyed.
    SteadyFight fight(stage.play);
    stage.play.drawing = drawn;
    for (int frame = 0; frame < kOpeningFrames; ++frame)
        stage.Frame();

    Census census;
    for (int frame = 0; frame < kBattleFrames; ++frame) {
        state.ResumeTiming();
        stage.Frame();
        state.PauseTiming();
        census.Take();
    }
    return census;
}

void Battle(benchmark::State& state, bool drawn)
{
    Census census;
    while (state.KeepRunningBatch(kBattleFrames)) {
        state.PauseTiming();
        census = FightBattle(state, drawn);
        state.ResumeTiming();
    }
    state.counters["fewest_ships"] = census.fewestShips;
    state.counters["fewest_shots"] = census.fewestShots;
    state.counters["ships_in_view"] = census.shipsInView / census.frames;
    state.counters["ships_blown_up"] = census.kills;
    if (census.fewestShips < kFewestShips || census.fewestShots < kFewestShots || census.kills < kFewestKills)
        Fail(state, fmt::format("too small a battle: {} ships, {} shots, {} blown up", census.fewestShips,
                                census.fewestShots, census.kills)
                        .c_str());
}

// Like `FightBattle`, enters and leaves with the clock stopped. A new `Stage` for each load keeps
// the previous one from warming it up.
void TimeLoading(benchmark::State& state)
{
    Stage stage;
    Playthrough& play = stage.play;
    play.Click("load_game");
    play.WaitForScreen("load_game");
    play.Click(fmt::format("save{}", Stage::kHeaviestMission));
    play.WaitForScreen("select_level");
    play.Picture();

    state.ResumeTiming();
    play.ChooseDifficulty(Playthrough::Difficulty::Novice);
    play.LeaveBriefing();
    // Set before the frame, since `Stage::Frame` waits for the driver just when drawing is on; the
    // time then includes the first picture.
    play.drawing = true;
    stage.Frame();
    state.PauseTiming();

    if (!play.log.Complaints().empty())
        Fail(state, play.log.Complaints().front().c_str());
}

} // namespace

void BattleFrame(benchmark::State& state)
{
    Battle(state, true);
}

void BattleSimulation(benchmark::State& state)
{
    Battle(state, false);
}

void LoadHeaviest(benchmark::State& state)
{
    constexpr int kBatch = 3;
    while (state.KeepRunningBatch(kBatch)) {
        state.PauseTiming();
        for (int i = 0; i < kBatch && !state.error_occurred(); ++i)
            TimeLoading(state);
        // `SkipWithError` has ended the run, and the clock may not be started after it.
        if (state.error_occurred())
            return;
        state.ResumeTiming();
    }
}

void Scaling(benchmark::State& state)
{
    constexpr int kBatch = 1200;
    const int fighters = static_cast<int>(state.range());
    Stage stage;
    stage.Enter(Swarm(fighters));

    while (state.KeepRunningBatch(kBatch))
        for (int frame = 0; frame < kBatch; ++frame)
            stage.Frame();
    state.counters["ships"] = Stage::ShipsAlive();
    // Gates are left out of `ShipsAlive`, so the count should equal the fighters asked for.
    if (Stage::ShipsAlive() != fighters)
        Fail(state, "not all the fighters are in the battle");
}
