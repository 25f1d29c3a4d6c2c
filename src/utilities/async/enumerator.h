#pragma once

#include <any>
#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <utility>
#include <variant>

#include "engine/core/routine.h"
#include "engine/core/task.h"

namespace morvaine::BwAsync {

/// What a routine can wait for: work on the thread pool, or a moment on the real-time clock.
struct Wait {
  bool IsCompleted() const;

  Task work{};
  double until = 0;
};

/// Yielded by a routine that wants to go on as soon as the frame's budget and its `task` allow.
struct CallAgainRequest {
  std::any returnData{};                 ///< A result for the completion action.
  std::optional<std::string> message{};  ///< The routine's new status.
  std::optional<Wait> task{};
};

CallAgainRequest CallAgain(std::optional<std::string> message = {});
CallAgainRequest CallAgain_StoreReturnData(std::any returnData);
CallAgainRequest CallAfter(float seconds, std::optional<std::string> message = {});
CallAgainRequest CallAfter(std::chrono::duration<double> timeSpan,
                           std::optional<std::string> message = {});

/// Starts the action on the thread pool. It may use the routine's variables: the routine does not
/// go on, and is not freed, before the action has returned.
CallAgainRequest CallAfter_Thread(std::function<void()> action,
                                  std::optional<std::string> message = {});

/// A long job, written as a coroutine that yields between slices of work:
///
///     BwAsync::Enumerator Bake(std::shared_ptr<Map> map) {
///       for (Row& row : map->rows) {
///         Bake(row);
///         co_yield BwAsync::CallAgain("Baking");  // go on in this frame if there is time left
///       }
///       co_yield "Nearly done";  // a status, or `NextFrame{}`: go on in the next frame
///     }
///
/// Take parameters by value, and never write one as a capturing lambda: both would dangle.
class [[nodiscard]] Enumerator {
 public:
  /// A yielded enumerator is run to its end only under `TimedEnumeration::Start`.
  using Value = std::variant<NextFrame, std::string, CallAgainRequest, std::shared_ptr<Enumerator>>;

  struct promise_type {
    Enumerator get_return_object(std::source_location where = std::source_location::current());
    std::suspend_always initial_suspend() const { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always yield_value(NextFrame) { return Yield(NextFrame{}); }
    std::suspend_always yield_value(std::string status) { return Yield(std::move(status)); }
    std::suspend_always yield_value(CallAgainRequest request) { return Yield(std::move(request)); }
    std::suspend_always yield_value(Enumerator nested);
    std::suspend_always Yield(Value value);

    Value current;
    std::string name;
    std::exception_ptr error;
    bool advancing = false;
  };

  Enumerator(Enumerator&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Enumerator& operator=(Enumerator&&) = delete;
  ~Enumerator();

  /// Runs one slice. False once the job has ended; its exception is thrown here.
  bool MoveNext();

  /// What the latest slice yielded.
  const Value& Current() const { return Promise().current; }

  /// The name of the coroutine's function.
  std::string ToString() const { return Promise().name; }

 private:
  explicit Enumerator(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  promise_type& Promise() const;

  std::coroutine_handle<promise_type> handle_;
};

}  // namespace morvaine::BwAsync
