/*
 * Keeps the frame clocks and their settings in one shared state, which `BeginFrame` advances once
 * a frame. `Real` reads the steady clock until a manual value replaces it. The calendar follows
 * the system until it is set, and from then on is derived from `Real`.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <ctime>
#include <optional>

namespace morvaine {
namespace {

using namespace std::chrono;

constexpr float kLongestScaledStep = 1.0f / 3;

struct Clocks {
  steady_clock::time_point start = steady_clock::now();
  std::optional<double> manualReal;
  std::optional<WallClock::LocalTime> wallAtStart;
  double now = 0;
  double unscaledNow = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  int32_t frameCount = 0;
  int targetFrameRate = 60;
  bool verticalSync = false;
};

Clocks& State() {
  static Clocks clocks;
  return clocks;
}

microseconds RealDuration() { return round<microseconds>(duration<double>(Time::Real())); }

}  // namespace

float Time::Delta() { return State().delta; }
float Time::UnscaledDelta() { return State().unscaledDelta; }
double Time::Now() { return State().now; }
double Time::UnscaledNow() { return State().unscaledNow; }
int32_t Time::FrameCount() { return State().frameCount; }
float Time::Scale() { return State().scale; }
// Zero, negative numbers and NaN all fail the comparison and give 0.
void Time::SetScale(float scale) { State().scale = scale > 0 ? std::min(scale, 100.0f) : 0; }
int Time::TargetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
bool Time::VerticalSync() { return State().verticalSync; }
void Time::SetVerticalSync(bool on) { State().verticalSync = on; }
void Time::SetReal(double seconds) { State().manualReal = seconds; }
void Time::Reset() { State() = Clocks{}; }

double Time::Real() {
  const Clocks& clocks = State();
  if (clocks.manualReal) return *clocks.manualReal;
  return duration<double>(steady_clock::now() - clocks.start).count();
}

void Time::BeginFrame(float seconds) {
  Clocks& clocks = State();
  clocks.unscaledDelta = seconds;
  // The limit comes before the scale: a stall of 2 s at scale 3 moves `now` by 1 s, but
  // `unscaledNow` by 2 s.
  clocks.delta = std::min(seconds, kLongestScaledStep) * clocks.scale;
  clocks.unscaledNow += clocks.unscaledDelta;
  clocks.now += clocks.delta;
  if (clocks.manualReal) *clocks.manualReal += seconds;
  ++clocks.frameCount;
}

WallClock::LocalTime WallClock::Now() {
  if (State().wallAtStart) return *State().wallAtStart + RealDuration();
  const auto now = system_clock::now();
  const std::time_t whole = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  // The zone's offset is added to UTC: 12:00 with an offset of 7200 s reads as 14:00.
  return LocalTime(floor<microseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
}

// Takes off what `Real` already shows, since `Now` adds it again: 12:00:00 set at 30 s is kept as
// 11:59:30.
void WallClock::Set(LocalTime time) { State().wallAtStart = time - RealDuration(); }

std::string WallClock::Format(LocalTime time, const char* pattern) {
  // Rounds down, so that times before 1970 stay in their own second: -0.5 s gives -1, not 0.
  const auto whole = static_cast<std::time_t>(floor<seconds>(time.time_since_epoch()).count());
  std::tm fields{};
  // The zone is already part of a `LocalTime`; converting with `localtime_r` would add it twice.
  gmtime_r(&whole, &fields);
  char text[128];
  return {text, std::strftime(text, sizeof text, pattern, &fields)};
}

}  // namespace morvaine
