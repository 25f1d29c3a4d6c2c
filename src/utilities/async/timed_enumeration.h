#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "utilities/async/enumerator.h"
#include "utilities/interfaces.h"
#include "utilities/timer.h"

namespace morvaine::BwAsync {

/// Runs an enumerator for as much of each frame as a budget allows, which all routines share. Each
/// step advances at least once, so no routine starves. Nothing that the routine or its actions
/// throw reaches the runner: it is logged.
class TimedEnumeration : public IKRIN_ListInspect,
                         public IKRIN,
                         public IGotName,
                         public std::enable_shared_from_this<TimedEnumeration> {
 public:
  using CallAgain = CallAgainRequest;
  using Action = std::function<void()>;

  /// One frame at 120 frames a second.
  static constexpr float maxMilisecondsPerFrame = 8.333333f;

  /// In milliseconds, as counted so far in the latest frame in which a routine was stepped.
  static float TotalTimeUsedThisFrame();

  explicit TimedEnumeration(std::string nameForInspector = {});
  explicit TimedEnumeration(Enumerator enumerator, std::string nameForInspector = {});

  /// Takes another enumerator, which ends a running `Start`. The end flags stay as they are.
  TimedEnumeration& Reset(Enumerator enumerator, std::string nameForInspector = {});

  /// One frame's step. False when the routine has ended; its actions have then run, once.
  bool MoveNext();

  /// The same steps as a routine of the engine, which keeps this object alive: it must be held by
  /// a `shared_ptr`. Only one runs for each enumerator.
  Routine Start(Action onDoneFully = {}, Action onExit = {});

  /// The next step ends the routine.
  virtual void Cancel() { _stopAndCancel = true; }

  bool DoneFully() const { return _doneFully; }
  bool Exited() const { return _exited; }
  bool StoppedOnError() const { return _stoppedOnError; }
  std::int32_t EnumeratorVersion() const { return _enumeratorVersion; }
  const std::string& Status() const { return _state; }

  std::string NameForKRIN() const override { return _name; }
  void SetNameForKRIN(std::string name) override { _name = std::move(name); }
  bool InspectInList(IInspectedList& list, int ind, int& edited) override;
  bool Inspect() override;

  Action onExit;          ///< Runs however the routine ends.
  Action onDoneFully;     ///< Runs after it, unless the routine was cancelled or failed.
  std::any returnedData;  ///< The latest result that the routine yielded.

 protected:
  virtual void OnDone();

  bool _stopAndCancel = false;

 private:
  static Routine Run(std::shared_ptr<TimedEnumeration> self, Action onDoneFully, Action onExit);

  void ResetTimer();
  bool NextYieldInternal();
  bool NeedToStopYielding();
  void Complete();

  std::shared_ptr<Enumerator> _enumerator;
  Enumerator::Value _current;
  std::optional<Wait> _task;
  DeRader::Stopwatch timer;
  std::string _name;
  std::string _state;
  std::int32_t _enumeratorVersion = 0;
  std::int32_t _runningVersion = 0;
  std::int64_t _yields = 0;
  std::int64_t _frames = 0;
  bool _askedToCallAgain = false;  // by the latest advance
  bool _completed = false;         // the actions have run for this enumerator
  bool _doneFully = false;
  bool _exited = false;
  bool _stoppedOnError = false;
};

/// A routine whose completion action receives its result: `T{}` if it yielded none.
template <class T>
class TypedTimedEnumeration : public TimedEnumeration {
 public:
  explicit TypedTimedEnumeration(Enumerator enumerator) : TimedEnumeration(std::move(enumerator)) {}

  Routine Start(std::function<void(T)> onResult = {}, Action onExit = {}) {
    onDoneFullyReturnData = std::move(onResult);
    return TimedEnumeration::Start({}, std::move(onExit));
  }

  std::function<void(T)> onDoneFullyReturnData;

 protected:
  void OnDone() override {
    TimedEnumeration::OnDone();
    const auto action = onDoneFullyReturnData;
    if (_stopAndCancel || !action) return;
    Log::Guard([&] { action(returnedData.has_value() ? std::any_cast<T>(returnedData) : T{}); });
  }
};

}  // namespace morvaine::BwAsync
