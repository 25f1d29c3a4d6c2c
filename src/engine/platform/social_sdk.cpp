/*
 * Records app events in one shared state, in memory only. Logging works whether or not
 * `Initialize` was called.
 */
#include "engine/platform/social_sdk.h"

namespace morvaine::SocialSdk {
namespace {

constexpr size_t kEventsKept = 256;

struct State {
  bool initialized = false;
  std::deque<AppEvent> events;
  uint64_t count = 0;
};

State& Shared() {
  static State state;
  return state;
}

}  // namespace

void Initialize() { Shared().initialized = true; }
bool IsInitialized() { return Shared().initialized; }
const std::deque<AppEvent>& Events() { return Shared().events; }
uint64_t EventCount() { return Shared().count; }
void Reset() { Shared() = State{}; }

void LogAppEvent(AppEvent event) {
  auto& events = Shared().events;
  // Makes room before adding, so the queue never exceeds the limit: event 257 pushes out the
  // first, while the count reaches 257.
  if (events.size() == kEventsKept) events.pop_front();
  events.push_back(std::move(event));
  ++Shared().count;
}

}  // namespace morvaine::SocialSdk
