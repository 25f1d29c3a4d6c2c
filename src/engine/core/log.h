#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace morvaine {

enum class LogLevel { Info, Warning, Error };

/// The engine's log. Safe to call from any thread.
namespace Log {

void Write(LogLevel level, std::string_view message);
inline void Info(std::string_view message) { Write(LogLevel::Info, message); }
inline void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
inline void Error(std::string_view message) { Write(LogLevel::Error, message); }

using Sink = std::function<void(LogLevel, std::string_view)>;

/// Sends every line to `sink` and returns the previous one. The first sink prints warnings and
/// errors to standard error, and information too when MORVAINE_VERBOSE is set in the environment.
Sink SetSink(Sink sink);

/// Runs `action`. An exception is logged as an error and gives false.
template <class Action>
bool Guard(Action&& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    Error(error.what());
    return false;
  }
}

}  // namespace Log
}  // namespace morvaine
