/*
 * Takes and releases the lock through a shared, reference-counted state, of which a hold owns one
 * reference until it is disposed or moved from.
 */
#include "utilities/loop_lock.h"

#include "engine/core/log.h"

namespace morvaine {

LoopLock::SkipLock::SkipLock(State* creator) : state(creator) {
  // Relaxed order is enough to add a reference, because the lock already holds one.
  state->users.fetch_add(1, std::memory_order_relaxed);
  state->locked = true;
}

LoopLock::SkipLock& LoopLock::SkipLock::operator=(SkipLock&& other) noexcept {
  if (this != &other) {
    // A hold of the same lock keeps it held; this one's share then goes.
    if (state != other.state) {
      Dispose();
    } else {
      Release(state);
    }
    state = std::exchange(other.state, nullptr);
  }
  return *this;
}

void LoopLock::SkipLock::Dispose() {
  if (!state) return;
  // The flag is cleared first, since `Release` may delete the state.
  state->locked = false;
  Release(std::exchange(state, nullptr));
}

LoopLock::SkipLock LoopLock::Lock() {
  if (!Unlocked()) Log::Error("Should check it is Unlocked before calling a Lock");
  return SkipLock(&Made());
}

void LoopLock::LogErrorOnce(std::string_view message) {
  if (!std::exchange(Made().loopErrorLogged, true)) Log::Error(message);
}

}  // namespace morvaine
