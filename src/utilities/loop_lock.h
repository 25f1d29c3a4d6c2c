#pragma once

#include <atomic>
#include <string_view>
#include <utility>

#include "utilities/held_memory.h"

namespace morvaine {

/// Guards a piece of work against being entered again while it runs, on one thread:
///
///     if (!lock.Unlocked()) return;
///     const auto held = lock.Lock();
///
/// The lock belongs to its owner's identity, not to its value: a copy starts unlocked, and
/// assignment leaves the target as it is.
class LoopLock {
  /// What a lock keeps once it was taken or logged: shared with the holds that it gave out, and
  /// freed by the last of them and the lock. A lock that never was keeps only its null pointer,
  /// so the many objects that carry one and never take it stay small.
  struct State {
    std::atomic<int> users{1};
    bool locked = false;
    bool loopErrorLogged = false;
  };

 public:
  /// Holds the lock until it is disposed or destroyed. It may outlive the lock. Holds are not
  /// counted: releasing any one of them frees the lock.
  class [[nodiscard]] SkipLock {
   public:
    SkipLock(SkipLock&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    SkipLock& operator=(SkipLock&& other) noexcept;
    ~SkipLock() { Dispose(); }

    void Dispose();

   private:
    friend class LoopLock;
    explicit SkipLock(State* creator);

    State* state;  // of the lock that made this hold
  };

  LoopLock() = default;
  LoopLock(const LoopLock&) noexcept {}
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): nothing is assigned
  LoopLock& operator=(const LoopLock&) noexcept { return *this; }
  ~LoopLock() { Release(state_); }

  bool Unlocked() const { return !state_ || !state_->locked; }
  /// True once the lock was ever taken or logged, and so holds memory of its own.
  bool EverTaken() const { return state_ != nullptr; }

  /// Locking a held lock is a misuse: it is logged, and succeeds.
  SkipLock Lock();

  /// Runs the action under the lock, or silently not at all when the lock is held.
  template <class Action>
  void Run(Action&& action) {
    if (!Unlocked()) return;
    const SkipLock held = Lock();
    std::forward<Action>(action)();
  }

  /// Logs the first message given to this lock, and no later one.
  void LogErrorOnce(std::string_view message);

  /// As an enumerator the lock goes on for as long as it is held, so a routine can wait on it.
  bool MoveNext() const { return !Unlocked(); }
  bool Current() const { return !Unlocked(); }
  void Reset() {}

 private:
  static void Release(State* state) {
    if (state && state->users.fetch_sub(1, std::memory_order_acq_rel) == 1) delete state;
  }
  State& Made() {
    if (!state_) {
      state_ = new State;
      HeldMemory::Note(this);
    }
    return *state_;
  }

  State* state_ = nullptr;
};

}  // namespace morvaine
