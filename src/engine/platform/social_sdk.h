#pragma once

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

/// The latest events, oldest first. Older ones are dropped beyond a few thousand.
const std::deque<AppEvent>& Events();

}  // namespace morvaine::SocialSdk
