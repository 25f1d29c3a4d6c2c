/*
 * Keeps templates of differing types in one map for the whole program, sorted by name.
 */
#include "engine/scene/template.h"

namespace morvaine::Templates {

std::map<std::string, std::any, std::less<>>& detail::Registry() {
  // Built on the first call, so static initialisers in other files can already register.
  static std::map<std::string, std::any, std::less<>> registry;
  return registry;
}

bool Contains(std::string_view name) { return detail::Registry().contains(name); }

void Remove(std::string_view name) {
  auto& registry = detail::Registry();
  // An unknown name is ignored.
  if (const auto found = registry.find(name); found != registry.end()) registry.erase(found);
}

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const auto& [name, found] : detail::Registry()) names.push_back(name);
  return names;
}

}  // namespace morvaine::Templates
