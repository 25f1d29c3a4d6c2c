#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "utilities/interfaces.h"

namespace morvaine {
class Object;
}

namespace morvaine::BwEngine {

/// Keeps a failure that can happen every frame from flooding the log. Keep one for each site: every
/// line that it writes tells how many calls it held back, and for how long. A live context object
/// is named at the end of the line.
class ChillLogger : public IGotDisplayName {
 public:
  /// The text of one call; without one, the logger's own is used.
  using Message = std::optional<std::string_view>;

  ChillLogger() = default;

  /// `logInBuild` shows in the display name only.
  explicit ChillLogger(std::string msg, bool logInBuild = false);

  void Log_Now(Message msg = {}, bool asError = true, const Object* context = nullptr);

  /// Logs the first call only.
  void Log_Once(Message msg = {}, bool asError = true, const Object* context = nullptr);

  /// Logs the first call, and then whenever more than `seconds` of real time have passed.
  void Log_Interval(float seconds, Message msg = {}, bool asError = true,
                    const Object* context = nullptr);

  /// Logs the first call, and then holds back `callCount` + 1 calls before each further line.
  void Log_Every(int callCount, Message msg = {}, bool asError = true,
                 const Object* context = nullptr);

  /// Logs only the first message given for a key in the whole run.
  static void LogErrorOnce(std::string_view msg, std::string_view key,
                           const Object* target = nullptr);
  static void LogWarningOnce(std::string_view msg, std::string_view key,
                             const Object* target = nullptr);

  /// Builds the message only when the key is new.
  template <std::invocable Builder>
  static void LogErrorOnce(Builder&& buildMessage, std::string_view key,
                           const Object* target = nullptr) {
    if (!HasLoggedError(key)) LogErrorOnce(buildMessage(), key, target);
  }

  std::string NameForDisplayKRIN() const override;

 private:
  static bool HasLoggedError(std::string_view key);
  void LogIf(bool due, Message msg, bool asError, const Object* context);

  std::string message = "error";
  double _lastLogged = 0;
  int _calls = 0;  // held back since the latest line
  bool _logged = false;
  bool _disabled = false;
};

}  // namespace morvaine::BwEngine
