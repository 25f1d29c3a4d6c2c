#pragma once

#include <memory>
#include <string_view>
#include <utility>

namespace morvaine {

/// Guards a piece of work against being entered again while it runs, on one thread:
///
///     if (!lock.Unlocked()) return;
///     const auto held = lock.Lock();
///
/// The lock belongs to its owner's identity, not to its value: a copy starts unlocked, and
/// assignment leaves the target as it is.
class LoopLock {
 public:
  /// Holds the lock until it is disposed or destroyed. It may outlive the lock. Holds are not
  /// counted: releasing any one of them frees the lock.
  class [[nodiscard]] SkipLock {
   public:
    SkipLock(SkipLock&& other) noexcept = default;
    SkipLock& operator=(SkipLock&& other) noexcept;
    ~SkipLock() { Dispose(); }

    void Dispose();

   private:
    friend class LoopLock;
    explicit SkipLock(std::shared_ptr<bool> creator);

    std::shared_ptr<bool> creator;  // the flag of the lock that made this hold
  };

  LoopLock() = default;
  LoopLock(const LoopLock&) {}
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): nothing is assigned
  LoopLock& operator=(const LoopLock&) { return *this; }

  bool Unlocked() const { return !_lLock || !*_lLock; }
  /// True once the lock was ever taken, and so holds memory of its own.
  bool EverTaken() const { return _lLock != nullptr; }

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
  std::shared_ptr<bool> _lLock;  // made by the first Lock: most locks are never taken
  bool _loopErrorLogged = false;
};

}  // namespace morvaine
