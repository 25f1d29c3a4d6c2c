/*
 * Steps a routine several times a frame for as long as a time budget shared by all routines lasts.
 * MoveNext, for an owner that calls it each frame, and Run, a coroutine for the engine, repeat the
 * same pair: NextYieldInternal advances the routine and takes in what it yielded, then
 * NeedToStopYielding charges the time and decides whether the frame is over. Both finish through
 * Complete, which runs the actions. An exception from a slice is turned into a cancellation, and a
 * version number tells Run that Reset has put another enumerator in place.
 */
#include "utilities/async/timed_enumeration.h"

#include "engine/core/time.h"
#include "utilities/format.h"

namespace morvaine::BwAsync {
namespace {

using BwUtils::F;

struct FrameBudget {
  std::int32_t FrameIndex = -1;
  float usedMiliseconds = 0;
};

FrameBudget& Budget() {
  static FrameBudget budget;
  return budget;
}

std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "unknown exception";
  }
}

/// Runs a copy of the action, which may replace the original. Returns what it threw.
std::optional<std::string> FailureOf(TimedEnumeration::Action action) {
  try {
    if (action) action();
    return std::nullopt;
  } catch (...) {
    return Describe(std::current_exception());
  }
}

/// What the engine does with a yielded value: wait a frame, or run a nested routine, a slice a
/// frame.
Routine WaitFor(Enumerator::Value value) {
  // Requests yielded by a nested routine are not read here: each costs a frame, whatever its
  // message or delay. The outer loop sees a cancellation only after the nested routine has ended.
  const auto* nested = std::get_if<std::shared_ptr<Enumerator>>(&value);
  if (!nested) {
    co_await NextFrame{};
    co_return;
  }
  while ((*nested)->MoveNext()) co_await WaitFor((*nested)->Current());
}

}  // namespace

float TimedEnumeration::TotalTimeUsedThisFrame() { return Budget().usedMiliseconds; }

TimedEnumeration::TimedEnumeration(std::string nameForInspector)
    : _name(std::move(nameForInspector)) {}

TimedEnumeration::TimedEnumeration(Enumerator enumerator, std::string nameForInspector) {
  Reset(std::move(enumerator), std::move(nameForInspector));
}

TimedEnumeration& TimedEnumeration::Reset(Enumerator enumerator, std::string nameForInspector) {
  ++_enumeratorVersion;
  _completed = false;
  _enumerator = std::make_shared<Enumerator>(std::move(enumerator));
  returnedData.reset();
  _state = "Starting: " + _enumerator->ToString();
  _name = nameForInspector.empty() ? _enumerator->ToString() : std::move(nameForInspector);
  return *this;
}

bool TimedEnumeration::MoveNext() {
  if (_completed) return false;
  ResetTimer();
  // The budget is checked after the advance, so a routine gets a slice even when others have used
  // up the frame.
  while (!_stopAndCancel && NextYieldInternal()) {
    if (NeedToStopYielding()) return true;
  }
  Complete();
  return false;
}

Routine TimedEnumeration::Start(Action onDoneFully, Action onExit) {
  return Run(shared_from_this(), std::move(onDoneFully), std::move(onExit));
}

Routine TimedEnumeration::Run(std::shared_ptr<TimedEnumeration> self, Action onDoneFully,
                              Action onExit) {
  if (!self->_enumerator) {
    Log::Error("No enumerator");
    co_return;
  }
  const std::int32_t version = self->_enumeratorVersion;
  // The started version is not cleared at the end, so an enumerator can be started only once;
  // Reset gives the next one a new version.
  if (version == self->_runningVersion) {
    Log::Error("This enumerator is already running");
    co_return;
  }

  self->onDoneFully = std::move(onDoneFully);
  self->onExit = std::move(onExit);
  self->_stopAndCancel = false;
  self->_completed = false;
  self->_runningVersion = version;
  self->ResetTimer();

  while (!self->_stopAndCancel && self->NextYieldInternal()) {
    if (self->NeedToStopYielding()) {
      // The exchange leaves a plain NextFrame behind, so a later step that merely finds its task
      // pending waits one frame.
      co_await WaitFor(std::exchange(self->_current, {}));
      // Time spent suspended is not work of this routine, so the stopwatch starts afresh.
      self->ResetTimer();
    }
    // Leaves without Complete, because the actions and the completed flag now belong to the new
    // enumerator.
    if (version != self->_enumeratorVersion) co_return;
  }
  self->Complete();
}

void TimedEnumeration::ResetTimer() {
  timer.Restart();
  // Only the first step in a new frame clears the shared tally; later routines in that frame add
  // to it.
  if (Budget().FrameIndex != Time::FrameCount()) Budget() = {.FrameIndex = Time::FrameCount()};
}

bool TimedEnumeration::NextYieldInternal() {
  _askedToCallAgain = false;
  if (_task) {
    // Returning with `_askedToCallAgain` still false ends the frame's step, so a pending task is
    // polled once a frame.
    if (!_task->IsCompleted()) return true;
    // A failed task is only logged: the routine still goes on with its next slice.
    if (const auto error = _task->work.Error()) {
      Log::Error(F("Exception in the task of {0}: {1}", _name, Describe(error)));
    }
    _task.reset();
  }

  try {
    // Without this copy, a Reset from inside the slice could destroy the coroutine frame that is
    // running.
    const auto enumerator = _enumerator;  // the slice may call Reset
    if (!enumerator) throw std::logic_error("No enumerator");
    if (!enumerator->MoveNext()) return false;
    ++_yields;
    _current = enumerator->Current();
  } catch (...) {
    _state = F("Error after {0}: {1}", _state, Describe(std::current_exception()));
    Log::Error("Managed Exception in Timed Enumerator: " + _state);
    // Counting as cancelled makes OnDone run `onExit` but not `onDoneFully`.
    _stoppedOnError = _stopAndCancel = true;
    return false;
  }

  if (const auto* status = std::get_if<std::string>(&_current)) {
    _state = *status;
  } else if (const auto* request = std::get_if<CallAgain>(&_current)) {
    _askedToCallAgain = true;
    _task = request->task;
    if (request->message) _state = *request->message;
    if (request->returnData.has_value()) returnedData = request->returnData;
  }
  return true;
}

bool TimedEnumeration::NeedToStopYielding() {
  // Each check charges the whole step again, so a busy routine leaves less to those after it.
  const auto elapsed = static_cast<float>(timer.ElapsedMilliseconds());
  float& used = Budget().usedMiliseconds;
  // With 3 ms used, a check at 2 ms passes (5.33 left) and raises the tally to 5; the next, at 4
  // ms, exceeds the 3.33 left and stops at 9.
  const bool goOn = _askedToCallAgain && elapsed <= maxMilisecondsPerFrame - used;
  used += elapsed;
  if (!goOn) ++_frames;
  return !goOn;
}

void TimedEnumeration::Complete() {
  const auto keepAlive = weak_from_this().lock();  // an action may drop the last other owner
  // The flag is set before the actions run, so an action that calls MoveNext does not start them
  // again.
  if (!std::exchange(_completed, true)) OnDone();
}

void TimedEnumeration::OnDone() {
  _exited = true;
  if (const auto failure = FailureOf(onExit)) {
    _state = "Eception in OnExit of TimedEnumerator: " + _state + *failure;
    Log::Error(_state);
  }

  // Read after `onExit`, so an `onExit` that cancels still prevents `onDoneFully`.
  if (_stopAndCancel) {
    _state = "Stopped and cancelled after " + _state;
    return;
  }

  _doneFully = true;
  if (const auto failure = FailureOf(onDoneFully)) {
    _state = "Exception in OnFully Done " + *failure;
    Log::Error(_state);
  }
}

}  // namespace morvaine::BwAsync
