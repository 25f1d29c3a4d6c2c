#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "comparison.h"
#include "engine/platform/files.h"
#include "game/start_up_benchmark.h"

namespace morvaine::bench {
namespace {

bool HandlesTermination(pid_t process) {
  const std::string status = Files::Read(fmt::format("/proc/{}/status", process)).value();
  const uint64_t caught = std::stoull(status.substr(status.find("SigCgt:") + 7), nullptr, 16);
  return caught >> (SIGTERM - 1) & 1;
}

LaunchCost LaunchOnce(std::vector<std::string> command, bool mustBeStopped) {
  command.front() = Files::AssetsFolder().parent_path() / "bin" / command.front();
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
    throw std::runtime_error("cannot start " + command.front());
  }
  // Asked to quit as soon as it listens, the game still finishes its first frame.
  while (mustBeStopped && !HandlesTermination(child))
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  if (mustBeStopped) kill(child, SIGTERM);

  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || status != 0)
    throw std::runtime_error(command.front() + " failed");
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
          static_cast<double>(usage.ru_maxrss)};
}

/// The quickest of a few launches, so the driver's shader cache is warm.
LaunchCost Launch(const std::vector<std::string>& command, bool mustBeStopped) {
  std::vector<LaunchCost> costs(7);
  for (LaunchCost& cost : costs) cost = LaunchOnce(command, mustBeStopped);
  return std::ranges::min(costs, {}, &LaunchCost::seconds);
}

/// From the launch to the exit after one frame, so a little more than the wait for that frame.
const Comparison kStartUp = AtMost(
    "start_up", 6,
    [] {
      return Launch({"morvaine", "--data-dir", Files::PersistentFolder()}, true).seconds;
    },
    [] { return BareProgramCost().seconds; });

/// A returning player, whose save skips the comic and opens the base.
const Comparison kStartUpReturning = AtMost(
    "start_up_returning", 6,
    [] {
      const Files::Path folder = Files::PersistentFolder() / "returning";
      Files::Write(folder / "Morvaine" / "SaveGame.txt", R"({"firstLaunchDone":true})");
      return Launch({"morvaine", "--data-dir", folder}, true).seconds;
    },
    [] { return BareProgramCost().seconds; });

/// The workshop's painter scene to its first frame, which compiles what the first stroke draws
/// with, against the game's own first frame.
const Comparison kPainterStart = AtMost(
    "painter_start", 3,
    [] {
      const Files::Path folder = Files::PersistentFolder() / "painter";
      return Launch({"workshop", "painter", "--data-dir", folder}, true).seconds;
    },
    [] {
      return Launch({"morvaine", "--data-dir", Files::PersistentFolder()}, true).seconds;
    });

}  // namespace

LaunchCost BareProgramCost() { return Launch({"bare_window"}, false); }

}  // namespace morvaine::bench
