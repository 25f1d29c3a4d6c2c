#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

/// Stands in for a social network's app-event log. Nothing leaves the machine.
namespace morvaine::SocialSdk {

struct AppEvent {
  std::string name;
  float value = 0;
  std::vector<std::pair<std::string, std::string>> parameters;
};

void Initialize();
bool IsInitialized();
void LogAppEvent(AppEvent event);

/// The latest events, oldest first. Nothing reads them but a test, so only a few hundred are
/// kept, and a long game does not keep more memory with every run.
const std::deque<AppEvent>& Events();
/// Of all that were logged, those that are no longer kept too.
uint64_t EventCount();

/// Forgets the events and the initialization, as at start-up.
void Reset();

}  // namespace morvaine::SocialSdk
