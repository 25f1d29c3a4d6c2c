#pragma once

#include <benchmark/benchmark.h>

namespace morvaine::bench {

/// The baseline of every frame cost: one unblended quad with a bilinear texture over a whole
/// screen of 540 by 960, drawn and waited for. Use it as `TimeOf(BareQuad)`.
void BareQuad(benchmark::State& state);

}  // namespace morvaine::bench
