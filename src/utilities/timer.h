#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morvaine::DeRader {

/// Measures real time. Stopping keeps the reading; starting goes on from it.
class Stopwatch {
 public:
  void Start();
  void Stop();
  /// Stops at zero.
  void Reset() { *this = {}; }
  void Restart();

  /// In units of 100 nanoseconds.
  std::int64_t ElapsedTicks() const;
  std::int64_t ElapsedMilliseconds() const { return ElapsedTicks() / 10'000; }

 private:
  std::int64_t _ticks = 0;
  double _startedAt = 0;
  bool _running = false;
};

/// A stopwatch that reports in words, and can collect the times of successive sections.
class Timer {
 public:
  /// Section names with their times, in the order measured.
  using Timings = std::vector<std::pair<std::string, std::string>>;

  virtual ~Timer() = default;

  /// Starts from zero. The label leads the next report.
  Timer& Start(std::string_view label = {});

  /// Whole milliseconds.
  float GetMiliseconds() const;
  float GetSeconds() const;

  /// The time so far, after the start label, which is used up.
  virtual std::string ToString();

  /// Stops at zero and returns the report. It is logged when `logInPlayer` is set, unless there is
  /// a threshold that the whole seconds do not exceed. The program never runs in an editor, so
  /// `logInEditor` and the two shorter forms that set only it log nothing.
  std::string End(std::string_view label, bool logInEditor, bool logInPlayer,
                  float logThreshold = 0);
  std::string End(std::string_view label = {}, bool logIt = false);
  std::string End(std::string_view label, float logThreshold);

  /// `End`, and start again.
  std::string End_Restart(std::string_view label, bool logInEditor, bool logInPlayer,
                          float logThreshold = 0);
  std::string End_Restart(std::string_view label = {}, bool logIt = true);
  std::string End_Restart(std::string_view label, bool logIt, float logThreshold);

  Timings& TimingDictionary();

  /// Starts the first section, collecting into `dictionary` where one is given.
  Timer& Start_Dictionary(std::string_view key);
  Timer& Start_Dictionary(std::shared_ptr<Timings> dictionary, std::string_view key);

  /// Opens an entry. A key that is taken gets the number of entries appended.
  void NextDictionaryMeasurment(std::string_view key);

  /// Records the current section and starts the next.
  void End_Restart_Dictionary(std::string_view nextKey);

  /// Records the last section and hands the entries over.
  std::shared_ptr<Timings> End_Dictionary();

  /// Ends whatever is being measured.
  virtual void Dispose();

  Stopwatch StopWatch;

 private:
  std::string* FindTiming(std::string_view key);
  void StoreTiming(std::string text);

  std::string _timerStartLabel;
  std::string _timingKey = "?";
  std::shared_ptr<Timings> _timingLogDictionary;
};

/// The shared timer, for a quick measurement anywhere.
Timer& timer();

}  // namespace morvaine::DeRader
