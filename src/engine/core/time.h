#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace morvaine {

/// The clocks of the frame loop, in seconds.
namespace Time {

/// The length of the last frame, multiplied by the time scale.
float Delta();
float UnscaledDelta();
/// Scaled time at the start of this frame.
double Now();
double UnscaledNow();
/// Time since start-up, which also runs within a frame.
double Real();
int32_t FrameCount();

float Scale();
void SetScale(float scale);

/// The rate that the frame loop sleeps for; 0 or less does not sleep.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
bool VerticalSync();
void SetVerticalSync(bool on);

/// Starts a frame that lasted `seconds` of real time. A stall counts as a third of a second at
/// most on the scaled clock.
void BeginFrame(float seconds);

/// Takes `Real` off the system's clock: from now on only `BeginFrame` and this call move it.
void SetReal(double seconds);

/// Puts every clock and setting, the calendar's too, back as at start-up.
void Reset();

}  // namespace Time

/// The calendar clock.
namespace WallClock {

/// Local date and time, counted as if the local zone were UTC.
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

LocalTime Now();
/// From now on the clock starts at `time` and runs with `Time::Real`.
void Set(LocalTime time);
/// Formats with the fields of `strftime`.
std::string Format(LocalTime time, const char* pattern);

}  // namespace WallClock
}  // namespace morvaine
