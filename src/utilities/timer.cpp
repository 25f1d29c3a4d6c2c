/*
 * Measures elapsed time and turns it into text, which is returned, logged or stored under section
 * names. Timer's End functions stop the Stopwatch, build the report and reset it. The dictionary
 * functions build on these: each section first gets a placeholder entry, which its time later
 * replaces. End_Dictionary gives the list away, and the next use of TimingDictionary makes a new
 * one.
 */
#include "utilities/timer.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "utilities/text.h"

namespace morvaine::DeRader {

void Stopwatch::Start() {
  // Starting a running stopwatch changes nothing; its first start time stands.
  if (!std::exchange(_running, true)) _startedAt = Time::Real();
}

void Stopwatch::Stop() {
  // The reading must be taken while `_running` is still true, or the time since the last start
  // would be lost.
  _ticks = ElapsedTicks();
  _running = false;
}

void Stopwatch::Restart() {
  Reset();
  Start();
}

std::int64_t Stopwatch::ElapsedTicks() const {
  if (!_running) return _ticks;
  return _ticks + std::llround((Time::Real() - _startedAt) * kTicksPerSecond);
}

Timer& Timer::Start(std::string_view label) {
  _timerStartLabel = label;
  StopWatch.Restart();
  return *this;
}

float Timer::GetMiliseconds() const { return static_cast<float>(StopWatch.ElapsedMilliseconds()); }

float Timer::GetSeconds() const { return GetMiliseconds() / 1000; }

std::string Timer::ToString() {
  std::string text = std::exchange(_timerStartLabel, {});
  if (!text.empty()) text += "->";
  return text + TicksToReadableString(static_cast<double>(StopWatch.ElapsedTicks()));
}

std::string Timer::End(std::string_view label, bool /*logInEditor*/, bool logInPlayer,
                       float logThreshold) {
  // Stopped first, so that the report and the threshold test use the same reading. With label
  // "Load" and start label "A" the report begins "Load: A->".
  StopWatch.Stop();
  std::string text(label);
  if (!text.empty()) text += ": ";
  text += ToString();

  // The division drops the fraction: with a threshold of 1, a run of 1.9 seconds counts as 1 and
  // is not logged, while one of 2 seconds is.
  const auto wholeSeconds = StopWatch.ElapsedTicks() / kTicksPerSecond;
  if (logInPlayer && (logThreshold == 0 || static_cast<float>(wholeSeconds) > logThreshold)) {
    Log::Info(text);
  }
  StopWatch.Reset();
  return text;
}

std::string Timer::End(std::string_view label, bool logIt) { return End(label, logIt, false); }

std::string Timer::End(std::string_view label, float logThreshold) {
  return End(label, true, false, logThreshold);
}

std::string Timer::End_Restart(std::string_view label, bool logInEditor, bool logInPlayer,
                               float logThreshold) {
  std::string text = End(label, logInEditor, logInPlayer, logThreshold);
  StopWatch.Start();
  return text;
}

std::string Timer::End_Restart(std::string_view label, bool logIt) {
  // Passes `logIt` for the player as well, so unlike the End with the same parameters this one
  // does log.
  return End_Restart(label, logIt, logIt);
}

std::string Timer::End_Restart(std::string_view label, bool logIt, float logThreshold) {
  return End_Restart(label, logIt, logIt, logThreshold);
}

Timer::Timings& Timer::TimingDictionary() {
  if (!_timingLogDictionary) _timingLogDictionary = std::make_shared<Timings>();
  return *_timingLogDictionary;
}

Timer& Timer::Start_Dictionary(std::string_view key) {
  // The entry is opened before the stopwatch starts, so that work is not counted in the section.
  NextDictionaryMeasurment(key);
  return Start();
}

Timer& Timer::Start_Dictionary(std::shared_ptr<Timings> dictionary, std::string_view key) {
  _timingLogDictionary = std::move(dictionary);
  return Start_Dictionary(key);
}

void Timer::NextDictionaryMeasurment(std::string_view key) {
  _timingKey = key;
  // With "load" and "save" already stored, a second "load" becomes "load2".
  if (FindTiming(key)) _timingKey += std::to_string(TimingDictionary().size());
  // The placeholder fixes the section's place in the order before its time is known.
  StoreTiming("...");
}

void Timer::End_Restart_Dictionary(std::string_view nextKey) {
  StoreTiming(End_Restart({}, false));
  NextDictionaryMeasurment(nextKey);
}

std::shared_ptr<Timer::Timings> Timer::End_Dictionary() {
  StoreTiming(End());
  return std::exchange(_timingLogDictionary, nullptr);
}

void Timer::Dispose() {
  // Tested first because End_Dictionary would otherwise create a list just to store into it.
  if (_timingLogDictionary) {
    End_Dictionary();
  } else {
    End();
  }
}

// The pointer lasts only until an entry is added to the vector, which may move its elements.
std::string* Timer::FindTiming(std::string_view key) {
  for (auto& [name, text] : TimingDictionary()) {
    if (name == key) return &text;
  }
  return nullptr;
}

void Timer::StoreTiming(std::string text) {
  if (std::string* stored = FindTiming(_timingKey)) {
    *stored = std::move(text);
  } else {
    TimingDictionary().emplace_back(_timingKey, std::move(text));
  }
}

Timer& timer() {
  static Timer shared;
  return shared;
}

}  // namespace morvaine::DeRader
