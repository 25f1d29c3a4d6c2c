#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "utilities/interfaces.h"

namespace morvaine {

/// An animation that a gate waits for.
class IAnimatedDelay {
 public:
  virtual ~IAnimatedDelay() = default;
  virtual bool FinishedBlockingAnimation() = 0;
  /// Seconds from the start of the wait after which it holds the gate no longer, finished or not.
  virtual float GetMaxAnimationTime() = 0;
};

/// A delay for code that only needs a flag.
struct AnimationDelaySimple final : IAnimatedDelay {
  bool FinishedBlockingAnimation() override { return done; }
  float GetMaxAnimationTime() override { return maxTime; }

  bool done = false;
  float maxTime = 1;
};

/// Holds a callback back until every registered animation has finished or run out of time.
/// Waits are measured in unscaled time, so a paused game still gets through, and last at least five
/// frames, so that animations have time to notice the wait and register.
class AnimationGateLock final : public IKRIN {
 public:
  /// A `maxWait` of 0 or less sets no limit.
  explicit AnimationGateLock(float minWait = 0, float maxWait = -1)
      : minWaitTime(minWait), maxWaitTime(maxWait) {}

  bool IsWaiting() const { return _isWaiting; }
  /// The number of accepted `StartWait` calls.
  std::int32_t RequestVersion() const { return _version; }

  /// Starts a wait, or joins a running one that has no callback. While a callback is pending, and
  /// so also from inside it, the call is logged and refused.
  void StartWait(std::function<void()> onDone = {});

  /// Registers a delay with the current wait, once. A delay whose object is destroyed counts as
  /// finished. The second form is for components.
  void Add(const std::shared_ptr<IAnimatedDelay>& delay);
  void Add(const Ref<IAnimatedDelay>& delay);
  bool Contains(const IAnimatedDelay& delay) const;

  /// For the owner to call once a frame. True in the one call that ends the wait and runs its
  /// callback. Errors of the callback and of the delays are logged.
  bool CheckForWaitFinished();

  bool Inspect() override;

  float minWaitTime;
  float maxWaitTime;

 private:
  /// Gives the delay, or null once it is gone.
  using DelayHandle = std::function<IAnimatedDelay*()>;

  void SetWaiting(bool waiting);
  bool IsHeld(double elapsed) const;

  std::vector<DelayHandle> delays;
  std::function<void()> _onDone;
  bool _isWaiting = false;
  std::int32_t _waitStartedFrame = 0;
  double _waitStartedTime = 0;
  std::int32_t _version = 0;
};

}  // namespace morvaine
