#pragma once

#include <benchmark/benchmark.h>

// Ten blended, textured layers in bare OpenGL: what this machine can do, and the unit of the other figures.
void TenLayers(benchmark::State& state);

// A frame of a large battle, and the very same frames with nothing drawn.
void BattleFrame(benchmark::State& state);
void BattleSimulation(benchmark::State& state);

// From the choice of a difficulty to the first picture of play, in a program that has just started.
void LoadHeaviest(benchmark::State& state);

// A frame, not drawn, in which so many fighters attack the player.
void Scaling(benchmark::State& state);

// Ten games of the heaviest mission in a row, each entered, played a little and left: the peak of memory and
// how much more the program holds after the tenth than after the first. For a peak of its own, run it alone:
// the software renderer keeps some of what the earlier benchmarks' windows used.
void TenGames(benchmark::State& state);

// For a scene that is not what its benchmark claims to measure. The program then ends with status 1.
void Fail(benchmark::State& state, const char* reason);
