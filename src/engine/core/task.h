#pragma once

#include <exception>
#include <functional>
#include <memory>

namespace morvaine {

/// Work on the engine's thread pool that the main thread polls. Copies share the work.
class Task {
 public:
  /// No work; counts as completed.
  Task() = default;

  /// `work` must not touch the scene or the GPU.
  static Task Run(std::function<void()> work);

  /// From now on, work runs at once on the thread that starts it, and has completed when `Run`
  /// returns: so a scripted play, which must repeat frame for frame, does not wait on the pool.
  static void SetRunAtOnce(bool atOnce);

  bool IsCompleted() const;
  /// Blocks until the work has completed. Work that has not started yet runs on this thread.
  void Wait() const;
  /// What the work threw; null while it runs and after a success.
  std::exception_ptr Error() const;

 private:
  struct State;

  std::shared_ptr<State> state_;
};

}  // namespace morvaine
