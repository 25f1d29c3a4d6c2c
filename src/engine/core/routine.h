#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace morvaine {

/// `co_await NextFrame{}` suspends a routine until the next frame.
struct NextFrame {};

/// Work that is spread over frames. Start one with `Component::StartRoutine`; inside, wait with
/// `co_await NextFrame{}` or run another to its end with `co_await Other()`.
///
/// Take parameters by value, and never write one as a capturing lambda: both would dangle.
class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  /// Runs up to the next wait. False once the routine has ended; its exception is thrown here.
  bool Resume();

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

struct Routine::promise_type {
  std::unique_ptr<Routine> inner;  ///< The routine that this one waits for.
  std::exception_ptr error;

  struct InnerAwaiter {
    promise_type& outer;

    bool await_ready() const { return !outer.StepInner(); }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const {
      if (outer.error) std::rethrow_exception(std::exchange(outer.error, nullptr));
    }
  };

  /// False once `inner` has ended; its exception is then in `error`.
  bool StepInner();

  Routine get_return_object() {
    return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
  }
  std::suspend_always initial_suspend() const { return {}; }
  std::suspend_always final_suspend() const noexcept { return {}; }
  void return_void() const {}
  void unhandled_exception() { error = std::current_exception(); }

  std::suspend_always await_transform(NextFrame) const { return {}; }
  InnerAwaiter await_transform(Routine routine) {
    inner = std::make_unique<Routine>(std::move(routine));
    return {*this};
  }
};

}  // namespace morvaine
