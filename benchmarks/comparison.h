#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace morvaine::bench {

/// Measures one figure, usually the seconds that something takes. Each measurement runs in a
/// process of its own, so it starts from an empty scene and may open an `Application`.
using Measurement = std::function<double()>;

/// The real time of one iteration of a Google Benchmark function: the least of a few repetitions.
Measurement TimeOf(std::function<void(benchmark::State&)> function);

/// One line of the report. Make them as namespace-scope constants:
///
///     const Comparison kSort = AtMost("sort", 2, TimeOf(OurSort), TimeOf(StdSort));
struct Comparison {};

/// Ours may cost at most `target` times the baseline; prints ours / baseline.
Comparison AtMost(std::string name, double target, Measurement ours, Measurement baseline);
/// Ours must be at least `target` times as fast as the baseline; prints baseline / ours.
Comparison AtLeastAsFast(std::string name, double target, Measurement ours, Measurement baseline);
/// A figure with no target, printed with its unit.
Comparison Figure(std::string name, std::string unit, Measurement figure);

}  // namespace morvaine::bench
