/*
 * Sends messages to one replaceable sink, under a lock that Write and SetSink share, so calls from
 * several threads reach the sink one at a time.
 */
#include "engine/core/log.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace morvaine::Log {
namespace {

void Print(LogLevel level, std::string_view message) {
  static const bool verbose = std::getenv("MORVAINE_VERBOSE") != nullptr;
  if (level == LogLevel::Info && !verbose) return;
  // Indexed by the number of the level, so the order must match LogLevel.
  constexpr std::string_view kLevels[] = {"info", "warning", "error"};
  const std::string line = fmt::format("{}: {}\n", kLevels[static_cast<int>(level)], message);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

struct State {
  // Recursive, so that a sink may itself log without locking up its thread.
  std::recursive_mutex mutex;
  Sink sink = Print;
};

// Never destroyed: the destructors of other statics may still log.
State& Shared() {
  static State& state = *new State;
  return state;
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
  const std::lock_guard lock(Shared().mutex);
  // An empty sink discards the message.
  if (Shared().sink) Shared().sink(level, message);
}

Sink SetSink(Sink sink) {
  const std::lock_guard lock(Shared().mutex);
  return std::exchange(Shared().sink, std::move(sink));
}

}  // namespace morvaine::Log
