/*
 * Keeps all preferences in one JSON object in memory, loaded from the file at the first access.
 * `GetInt` answers from memory alone, while each `SetInt` changes the object and then writes the
 * whole of it back.
 */
#include "engine/platform/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace morvaine::Preferences {
namespace {

Files::Path File() { return Files::PersistentFolder() / "Preferences.json"; }

nlohmann::json Load() {
  std::optional<std::string> text;
  Log::Guard([&] { text = Files::Read(File()); });
  if (text) {
    nlohmann::json values = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    // Text that does not parse gives a discarded value, which is no object. One nested array or
    // object rejects the whole file.
    if (values.is_object() && std::ranges::all_of(values, &nlohmann::json::is_primitive)) {
      return values;
    }
    Log::Warning(File().string() + " is malformed; starting with no preferences");
  }
  return nlohmann::json::object();
}

nlohmann::json& Values() {
  static nlohmann::json values = Load();
  return values;
}

}  // namespace

int32_t GetInt(std::string_view key, int32_t fallback) {
  const auto found = Values().find(key);
  // A value of another type, such as 1.5 or a string, gives the fallback.
  return found != Values().end() && found->is_number_integer() ? found->get<int32_t>() : fallback;
}

void SetInt(std::string_view key, int32_t value) {
  Values()[key] = value;
  Log::Guard([] { Files::Write(File(), Values().dump(2)); });
}

}  // namespace morvaine::Preferences
