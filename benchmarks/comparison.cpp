// Runs the comparisons whose names are given as arguments, or all of them.

#include "comparison.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <utility>

#include "engine/core/random.h"
#include "engine/platform/files.h"

namespace morvaine::bench {
namespace {

constexpr int kRepetitions = 5;
constexpr double kSecondsEach = 0.2;
/// How many times each side of a comparison is measured, in turn with the other.
constexpr int kTurns = 3;

/// By name, what yields the rest of each line.
std::map<std::string, std::function<std::string()>>& Lines() {
  static std::map<std::string, std::function<std::string()>> lines;
  return lines;
}

class FastestRun final : public benchmark::BenchmarkReporter {
 public:
  double seconds = NAN;

  bool ReportContext(const Context& /*context*/) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      seconds = std::fmin(seconds, run.real_accumulated_time / static_cast<double>(run.iterations));
    }
  }
};

/// Throws when the measurement fails.
double InOwnProcess(const Measurement& measurement) {
  const auto folder =
      std::filesystem::temp_directory_path() / fmt::format("morvaine-bench-{}", getpid());
  double figure = NAN;
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    Files::SetPersistentFolder(folder);
    Random::Seed(1);
    figure = measurement();
    _exit(write(ends[1], &figure, sizeof figure) == sizeof figure ? 0 : 1);
  }
  close(ends[1]);
  const bool answered = read(ends[0], &figure, sizeof figure) == sizeof figure;
  close(ends[0]);
  waitpid(child, nullptr, 0);
  std::filesystem::remove_all(folder);
  if (!answered || std::isnan(figure)) throw std::runtime_error("the measurement failed");
  return figure;
}

/// The figures of ours and of the baseline, each the least of a few taken in turn with the other's.
/// The load of a shared machine comes and goes: two figures taken once each, one after the other,
/// may meet it at different heights, and the side that is the more sensitive to it, through page
/// faults or through a busy core, would decide the line.
std::pair<double, double> InTurns(const Measurement& ours, const Measurement& baseline) {
  double oursLeast = INFINITY;
  double baselineLeast = INFINITY;
  for (int turn = 0; turn < kTurns; ++turn) {
    oursLeast = std::fmin(oursLeast, InOwnProcess(ours));
    baselineLeast = std::fmin(baselineLeast, InOwnProcess(baseline));
  }
  return {oursLeast, baselineLeast};
}

std::string Verdict(double ratio, double target, bool met) {
  return fmt::format("{:.2f} {} {}", ratio, target, met ? "ok" : "short");
}

}  // namespace

Measurement TimeOf(std::function<void(benchmark::State&)> function) {
  return [function = std::move(function)] {
    benchmark::RegisterBenchmark("measurement", function)
        ->Repetitions(kRepetitions)
        ->MinTime(kSecondsEach)
        ->UseRealTime();
    FastestRun reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A figure may be made of several measurements, each of which runs alone.
    benchmark::ClearRegisteredBenchmarks();
    return reporter.seconds;
  };
}

Comparison AtMost(std::string name, double target, Measurement ours, Measurement baseline) {
  Lines()[std::move(name)] = [target, ours = std::move(ours), baseline = std::move(baseline)] {
    const auto [oursFigure, baselineFigure] = InTurns(ours, baseline);
    const double ratio = oursFigure / baselineFigure;
    return Verdict(ratio, target, ratio <= target);
  };
  return {};
}

Comparison AtLeastAsFast(std::string name, double target, Measurement ours, Measurement baseline) {
  Lines()[std::move(name)] = [target, ours = std::move(ours), baseline = std::move(baseline)] {
    const auto [oursFigure, baselineFigure] = InTurns(ours, baseline);
    const double ratio = baselineFigure / oursFigure;
    return Verdict(ratio, target, ratio >= target);
  };
  return {};
}

Comparison Figure(std::string name, std::string unit, Measurement figure) {
  Lines()[std::move(name)] = [unit = std::move(unit), figure = std::move(figure)] {
    const double value = InOwnProcess(figure);
    return fmt::format("{:.{}f} {}", value, value < 100 ? 2 : 0, unit);
  };
  return {};
}

}  // namespace morvaine::bench

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::vector<std::string_view> wanted(argv + 1, argv + argc);
  int result = 0;
  for (const auto& [name, measure] : morvaine::bench::Lines()) {
    if (!wanted.empty() && std::ranges::find(wanted, name) == wanted.end()) continue;
    try {
      fmt::print("{} {}\n", name, measure());
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}: {}\n", name, error.what());
      result = 1;
    }
  }
  return result;
}
