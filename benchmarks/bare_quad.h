#pragma once

#include <benchmark/benchmark.h>

namespace morvaine::bench {

/// The baseline of every frame cost: one unblended quad with a bilinear texture over a whole
/// screen of 540 by 960, drawn and waited for. Use it as `TimeOf(BareQuad)`.
void BareQuad(benchmark::State& state);

/// The process's CPU time, all its threads together, that one bare quad frame costs. The software
/// driver spreads a frame over several threads, so this can exceed the frame's wall time.
double BareQuadCpuSeconds();

/// The CPU time, all threads together, that this process has used so far.
double ProcessCpuSeconds();

}  // namespace morvaine::bench
