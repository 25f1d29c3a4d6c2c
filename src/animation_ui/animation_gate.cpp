/*
 * Holds a finish callback back until a set of animations lets go. StartWait opens a wait, Add
 * collects delays as small functions that look the object up anew at each query, and
 * CheckForWaitFinished polls them through IsHeld. SetWaiting alone flips the state and empties the
 * list both ways, so delays have to be added after the wait has begun.
 */
#include "animation_ui/animation_gate.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "inspector_gui/krin.h"
#include "utilities/display_name.h"

namespace morvaine {
namespace {

constexpr int kMinFrames = 5;

}  // namespace

void AnimationGateLock::StartWait(std::function<void()> onDone) {
  if (_onDone) return Log::Error("New Start Wait initiated before first one is done");
  // Does nothing when a wait is joined: its start time and delays stay.
  SetWaiting(true);
  _onDone = std::move(onDone);
  ++_version;
}

void AnimationGateLock::Add(const std::shared_ptr<IAnimatedDelay>& delay) {
  if (!delay || Contains(*delay)) return;
  delays.push_back([weak = std::weak_ptr(delay)] { return weak.lock().get(); });
}

void AnimationGateLock::Add(const Ref<IAnimatedDelay>& delay) {
  if (!delay || Contains(*delay)) return;
  delays.push_back([delay] { return delay.Get(); });
}

bool AnimationGateLock::Contains(const IAnimatedDelay& delay) const {
  return std::ranges::any_of(delays, [&](const DelayHandle& get) { return get() == &delay; });
}

bool AnimationGateLock::CheckForWaitFinished() {
  if (!_isWaiting || Time::FrameCount() - _waitStartedFrame < kMinFrames) return false;
  const double elapsed = Time::UnscaledNow() - _waitStartedTime;
  if (elapsed < minWaitTime) return false;

  // The minimum has passed by now, so it wins over a shorter maximum: with 3 and 2 the wait ends
  // at 3 seconds.
  const bool timedOut = maxWaitTime > 0 && elapsed > maxWaitTime;
  bool held = false;
  // If a delay throws, `held` stays false and the wait ends instead of hanging.
  if (!timedOut) Log::Guard([&] { held = IsHeld(elapsed); });
  if (held) return false;
  SetWaiting(false);
  return true;
}

bool AnimationGateLock::IsHeld(double elapsed) const {
  // A copy, since a delay may register another while it is asked.
  return std::ranges::any_of(std::vector(delays), [elapsed](const DelayHandle& get) {
    IAnimatedDelay* delay = get();
    return delay && !delay->FinishedBlockingAnimation() && delay->GetMaxAnimationTime() > elapsed;
  });
}

void AnimationGateLock::SetWaiting(bool waiting) {
  if (waiting == _isWaiting) return;
  delays.clear();
  _isWaiting = waiting;
  if (waiting) {
    _waitStartedFrame = Time::FrameCount();
    _waitStartedTime = Time::UnscaledNow();
  } else if (_onDone) {
    Log::Guard(_onDone);
    // Cleared only after the call, so that the function is not destroyed while it runs.
    _onDone = nullptr;
  }
}

bool AnimationGateLock::Inspect() {
  if (!_isWaiting && delays.empty()) return false;
  for (const bool finished : {false, true}) {
    krin::nl(finished ? "DONE:" : "WAITING FOR");
    for (const DelayHandle& get : std::vector(delays)) {
      IAnimatedDelay* delay = get();
      if (delay && delay->FinishedBlockingAnimation() == finished) {
        krin::nl(GetNameForInspector(delay));
      }
    }
  }
  return false;
}

}  // namespace morvaine
