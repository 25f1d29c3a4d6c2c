#pragma once

// Every test starts with a fresh, temporary persistent folder, random seed 1, no display and no
// sound device, and opens no links. Any error in the log that the test does not take fails it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace morvaine::test {

/// The lines of one level logged since the last call. Taking errors marks them as expected.
std::vector<std::string> TakeLog(LogLevel level);
inline std::vector<std::string> TakeErrors() { return TakeLog(LogLevel::Error); }

/// What `System::Open` was asked to open.
const std::vector<std::string>& OpenedTargets();

/// Runs frames of input, scene logic and time, with no window, UI layout or drawing. For those,
/// make an `Application`, which opens offscreen, and call its `Step`.
void StepFrames(int count = 1, float seconds = 1.0f / 60);

}  // namespace morvaine::test
