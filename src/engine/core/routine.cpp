/*
 * Resumes nested coroutines, the inner one first, and passes an ended inner routine's exception
 * out through the one that awaits it.
 */
#include "engine/core/routine.h"

namespace morvaine {

bool Routine::promise_type::StepInner() {
  try {
    if (inner->Resume()) return true;
  } catch (...) {
    error = std::current_exception();
  }
  inner.reset();
  return false;
}

bool Routine::Resume() {
  if (!handle_ || handle_.done()) return false;
  promise_type& promise = handle_.promise();
  if (promise.inner && promise.StepInner()) return true;
  // Reached in the same call in which an inner routine ends.
  handle_.resume();
  if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
  return !handle_.done();
}

}  // namespace morvaine
