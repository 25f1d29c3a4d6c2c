#pragma once

// Every test starts with a fresh, temporary persistent folder, random seed 1, no display and no
// sound device, and opens no links. It starts as the first test of the program would: the clocks,
// the input, the log, the managed routines and the inspector's shared flags are as at start-up. Any
// error in the log that the test does not take fails it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace morvaine::test {

/// The lines of one level logged since the last call. Taking errors marks them as expected.
std::vector<std::string> TakeLog(LogLevel level);
inline std::vector<std::string> TakeErrors() { return TakeLog(LogLevel::Error); }

/// Adds a reset to those that run before every test, for the state of a layer above those that the
/// environment knows: a static object of this type in the test program registers it.
struct ResetBeforeEachTest {
  explicit ResetBeforeEachTest(std::function<void()> reset);
};

/// What `System::Open` was asked to open.
const std::vector<std::string>& OpenedTargets();

/// Runs frames of input, scene logic and time, with no window, UI layout or drawing. For those,
/// make an `Application`, which opens offscreen, and call its `Step`.
void StepFrames(int count = 1, float seconds = 1.0f / 60);

/// Steps frames and the managed routines until no routine is left, or until `mostSeconds` of the
/// wall clock have passed: work that a routine hands to the task pool finishes in its own time,
/// however many frames go by meanwhile. Returns whether every routine ended.
bool RunManagedRoutines(double mostSeconds = 60);

}  // namespace morvaine::test
