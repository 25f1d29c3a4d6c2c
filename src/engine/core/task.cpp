/*
 * Runs closures on a small pool of threads, or at once on the caller's thread when that switch is
 * set. `Run` shares one state between the task it returns and the job it queues. Whichever of a
 * worker and a `Wait` reaches `Complete` first does the work, and an exception is kept for
 * `Error`.
 */
#include "engine/core/task.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace morvaine {
namespace {

/// Jobs that have not started when the program ends are dropped.
class ThreadPool {
 public:
  ThreadPool() {
    // One less than the hardware's threads, held to 1 to 4: 4 give 3, 16 give 4, and 0, for
    // unknown, gives 1.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 5u) - 1;
    for (unsigned i = 0; i < count; ++i) {
      threads_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
  }

  void Post(std::function<void()> job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    posted_.notify_one();
  }

 private:
  void Work(const std::stop_token& stop) {
    while (true) {
      std::unique_lock lock(mutex_);
      posted_.wait(lock, stop, [this] { return !jobs_.empty(); });
      // The wait can end with jobs still queued after a stop; this test leaves them unstarted.
      if (stop.stop_requested()) return;
      const std::function<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      job();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any posted_;
  std::deque<std::function<void()>> jobs_;
  // Declared last, so destroyed first: the threads stop and join while the mutex and queue still
  // exist.
  std::vector<std::jthread> threads_;
};

std::atomic<bool> runAtOnce = false;

}  // namespace

struct Task::State {
  std::function<void()> work;
  std::exception_ptr error;
  std::once_flag once;
  std::atomic<bool> completed = false;

  /// The first caller does the work; the others wait for it.
  void Complete() {
    std::call_once(once, [this] {
      try {
        work();
      } catch (...) {
        error = std::current_exception();
      }
      work = nullptr;
      // Set after `error`, which is read without a lock once this is true.
      completed = true;
    });
  }
};

Task Task::Run(std::function<void()> work) {
  Task task;
  task.state_ = std::make_shared<State>();
  task.state_->work = std::move(work);
  if (runAtOnce) {
    task.state_->Complete();
    return task;
  }
  static ThreadPool pool;
  pool.Post([state = task.state_] { state->Complete(); });
  return task;
}

void Task::SetRunAtOnce(bool atOnce) { runAtOnce = atOnce; }

bool Task::IsCompleted() const { return !state_ || state_->completed; }

void Task::Wait() const {
  if (state_) state_->Complete();
}

std::exception_ptr Task::Error() const {
  return state_ && state_->completed ? state_->error : nullptr;
}

}  // namespace morvaine
