/*
 * Drives coroutines one slice at a time and keeps their frames alive while thread-pool work may
 * still use their variables. A yield stores its value in the promise and suspends; MoveNext
 * resumes the frame up to the next yield, and Current then reads that value. The helper functions
 * build the requests that a routine yields, carrying a message, a result, a delay or a started
 * task. A dropped enumerator hands its frame to a shared list, which is swept at once and again
 * whenever another one is dropped.
 */
#include "utilities/async/enumerator.h"

#include <stdexcept>
#include <vector>

#include "engine/core/time.h"
#include "utilities/text.h"

namespace morvaine::BwAsync {
namespace {

using Frame = std::coroutine_handle<Enumerator::promise_type>;

// Looks at the work only, not at `until`: a routine that merely waits for the clock has no thread
// using its variables, so it may be resumed or freed.
bool IsInUseByTask(Frame frame) {
  const auto* request = std::get_if<CallAgainRequest>(&frame.promise().current);
  return request && request->task && !request->task->work.IsCompleted();
}

/// The frames of routines that were dropped while the thread pool worked on their variables. Never
/// destroyed, since that work may outlast the end of `main`.
std::vector<Frame>& Abandoned() {
  static auto& frames = *new std::vector<Frame>;
  return frames;
}

void FreeUnusedFrames() {
  // Destroying a frame can destroy enumerators stored in it, which enters this function again, so
  // the loop walks a list already taken out of the shared one.
  for (const Frame frame : std::exchange(Abandoned(), {})) {
    if (IsInUseByTask(frame)) {
      Abandoned().push_back(frame);
    } else {
      frame.destroy();
    }
  }
}

}  // namespace

bool Wait::IsCompleted() const { return work.IsCompleted() && Time::Real() >= until; }

CallAgainRequest CallAgain(std::optional<std::string> message) {
  return {.message = std::move(message)};
}

CallAgainRequest CallAgain_StoreReturnData(std::any returnData) {
  return {.returnData = std::move(returnData)};
}

CallAgainRequest CallAfter(float seconds, std::optional<std::string> message) {
  return CallAfter(std::chrono::duration<float, std::milli>(seconds * 1000), std::move(message));
}

CallAgainRequest CallAfter(std::chrono::duration<double> timeSpan,
                           std::optional<std::string> message) {
  return {.message = std::move(message), .task = Wait{.until = Time::Real() + timeSpan.count()}};
}

CallAgainRequest CallAfter_Thread(std::function<void()> action,
                                  std::optional<std::string> message) {
  return {.message = std::move(message), .task = Wait{.work = Task::Run(std::move(action))}};
}

Enumerator Enumerator::promise_type::get_return_object(std::source_location where) {
  name = DeRader::ThisMethodName(1, where);
  return Enumerator(Frame::from_promise(*this));
}

std::suspend_always Enumerator::promise_type::yield_value(Enumerator nested) {
  // Held by a shared pointer because a Value gets copied by its readers, while an enumerator can
  // only be moved.
  return Yield(std::make_shared<Enumerator>(std::move(nested)));
}

std::suspend_always Enumerator::promise_type::Yield(Value value) {
  current = std::move(value);
  return {};
}

Enumerator::~Enumerator() {
  if (!handle_) return;
  Abandoned().push_back(handle_);
  FreeUnusedFrames();
}

bool Enumerator::MoveNext() {
  promise_type& promise = Promise();
  // Resuming a coroutine that is not suspended is undefined, so a routine that reaches its own
  // MoveNext is stopped here.
  if (promise.advancing) throw std::logic_error("A routine cannot advance itself");
  if (handle_.done()) return false;

  // A runner that does not know about tasks must not overlap with one either.
  if (IsInUseByTask(handle_)) return true;

  promise.advancing = true;
  handle_.resume();
  // Reached after a failing slice too, since the promise catches the exception. It is then thrown
  // once; later calls find the frame done and return false.
  promise.advancing = false;
  if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
  return !handle_.done();
}

Enumerator::promise_type& Enumerator::Promise() const {
  if (!handle_) throw std::logic_error("Using an enumerator that was moved away");
  return handle_.promise();
}

}  // namespace morvaine::BwAsync
