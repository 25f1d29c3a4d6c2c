/*
 * Writes log lines at a limited rate and counts the calls held back in between. The rate-limited
 * methods pass through LogIf to Log_Now, which writes the line and resets the count. They share
 * one state, so a line written by one also uses up the first call of the others. The static
 * methods instead remember their keys for the whole run.
 */
#include "utilities/chill_logger.h"

#include <limits>
#include <set>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "utilities/format.h"

namespace morvaine::BwEngine {
namespace {

using BwUtils::F;
using KeySet = std::set<std::string, std::less<>>;

// Errors and warnings have separate sets, so one key can be logged once as each. Keys are never
// removed, so keys built from changing values make a set grow.
KeySet& LoggedErrors() {
  static KeySet loggedErrors;
  return loggedErrors;
}

KeySet& LoggedWarnings() {
  static KeySet loggedWarnings;
  return loggedWarnings;
}

void Write(LogLevel level, std::string_view text, const Object* context) {
  if (IsAlive(context)) {
    Log::Write(level, F("{0} ({1})", text, *context));
  } else {
    Log::Write(level, text);
  }
}

}  // namespace

ChillLogger::ChillLogger(std::string msg, bool logInBuild)
    : message(std::move(msg)), _disabled(!logInBuild) {}

void ChillLogger::Log_Now(Message msg, bool asError, const Object* context) {
  const double now = Time::Real();
  std::string text(msg.value_or(message));
  if (_calls > 0) text += F(" [+ {0} calls]", _calls);
  text += _lastLogged > 0 ? F(" [{0} s. later]", now - _lastLogged) : F(" [at {0}]", now);

  Write(asError ? LogLevel::Error : LogLevel::Info, text, context);

  // The state changes only after the write, so a write that throws leaves the count for the next
  // line.
  _lastLogged = now;
  _calls = 0;
  _logged = true;
}

void ChillLogger::Log_Once(Message msg, bool asError, const Object* context) {
  LogIf(false, msg, asError, context);
}

void ChillLogger::Log_Interval(float seconds, Message msg, bool asError, const Object* context) {
  LogIf(Time::Real() - _lastLogged > seconds, msg, asError, context);
}

void ChillLogger::Log_Every(int callCount, Message msg, bool asError, const Object* context) {
  // With a callCount of 2, call 1 logs, calls 2 to 4 raise the count to 3, and call 5 logs.
  LogIf(_calls > callCount, msg, asError, context);
}

void ChillLogger::LogIf(bool due, Message msg, bool asError, const Object* context) {
  if (due || !_logged) {
    Log_Now(msg, asError, context);
  } else if (_calls < std::numeric_limits<int>::max()) {
    // The count stops at the largest int instead of overflowing.
    ++_calls;
  }
}

void ChillLogger::LogErrorOnce(std::string_view msg, std::string_view key, const Object* target) {
  if (LoggedErrors().emplace(key).second) Write(LogLevel::Error, msg, target);
}

void ChillLogger::LogWarningOnce(std::string_view msg, std::string_view key, const Object* target) {
  if (LoggedWarnings().emplace(key).second) Write(LogLevel::Warning, msg, target);
}

bool ChillLogger::HasLoggedError(std::string_view key) { return LoggedErrors().contains(key); }

std::string ChillLogger::NameForDisplayKRIN() const {
  return message + (_disabled ? " Disabled" : " Enabled");
}

}  // namespace morvaine::BwEngine
