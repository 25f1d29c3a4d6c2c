/*
 * Keeps named text files in one persistent folder and shields a file that could not be read from
 * being overwritten or deleted. Read sorts each failure into one of two outcomes: the file is
 * renamed out of the way, or its path goes into the set behind Untouchable. Write and Delete
 * consult that set before they touch the disk, and the next Read of the same name clears the entry
 * and judges the file afresh.
 */
#include "game/model/stored_file.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "game/model/test_bootstrap.h"
#include "utilities/bw_file.h"

namespace morvaine::StoredFile {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolder = TestBootstrap::PRSST_FOLDER;
constexpr int kReadAttempts = 3;

fs::path PathOf(std::string_view name) {
  return BwFile::Load::PersistentPath(kFolder, name, BwFile::textFileType);
}

/// Files that could be neither read nor renamed, and so must be left alone.
std::set<fs::path>& Untouchable() {
  static std::set<fs::path> files;
  return files;
}

/// Returns what became of the file, for the log.
std::string SetAside(std::string_view name) {
  // The overloads that take an error code report through it instead of throwing, which matters
  // because this runs inside catch handlers.
  std::error_code error;
  fs::path spare = PathOf(fmt::format("{}.bad", name));
  // Looks for a free name, since a rename replaces a file that is already there. With NAME.bad and
  // NAME.bad2 taken, the loop stops at NAME.bad3.
  for (int number = 2; fs::exists(spare, error); ++number) {
    spare = PathOf(fmt::format("{}.bad{}", name, number));
  }
  fs::rename(PathOf(name), spare, error);
  if (!error) return "It is kept as " + spare.filename().string();
  Untouchable().insert(PathOf(name));
  return "It could not be renamed, and will not be replaced: " + error.message();
}

}  // namespace

bool Read(std::string_view name, const std::function<void(std::string_view)>& parse) {
  Untouchable().erase(PathOf(name));
  const auto setAside = [&](const std::exception& error) {
    Log::Error(fmt::format("Could not load {}: {}. {}", PathOf(name).string(), error.what(),
                           SetAside(name)));
    return false;
  };

  std::optional<std::string> text;
  for (int attempt = 1;; ++attempt) {
    // Handlers are tried in order, so std::exception must come last: it would also catch a
    // filesystem_error and rename a file after a passing failure.
    try {
      text = BwFile::Load::FromPersistentPath(kFolder, name);
      break;
    } catch (const Files::Unreadable& error) {
      return setAside(error);
    } catch (const std::filesystem::filesystem_error& error) {
      // The disk or the system may fail for a moment; the file itself may well be good.
      if (attempt < kReadAttempts) {
        // Blocks the calling thread for 20 ms, then 40 ms; the third failure is final.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 * attempt));
        continue;
      }
      Untouchable().insert(PathOf(name));
      Log::Error(
          fmt::format("Could not read {}: {}. It is left as it is, and nothing is saved "
                      "over it until it can be read",
                      PathOf(name).string(), error.what()));
      return false;
    } catch (const std::exception& error) {
      return setAside(error);
    }
  }
  // A missing or empty file is no error: nothing is logged or renamed, and a later Write may fill
  // it.
  if (!text || text->empty()) return false;
  try {
    parse(*text);
    return true;
  } catch (const std::exception& error) {
    return setAside(error);
  }
}

void RemoveLeftovers() {
  // The name "any" stands for no file; it only yields a path whose parent is the folder.
  const int removed = Files::RemoveStaleTemporaries(PathOf("any").parent_path());
  if (removed > 0) Log::Info(fmt::format("Removed {} unfinished saves of stopped games", removed));
}

void Write(std::string_view name, std::string_view text) {
  if (Untouchable().contains(PathOf(name))) {
    return Log::Error("Not saving over the unreadable " + PathOf(name).string());
  }
  Log::Guard([&] { BwFile::Save::ToPersistentPath(kFolder, name, text); });
}

void Delete(std::string_view name) {
  if (Untouchable().contains(PathOf(name))) return;
  Log::Guard([&] { BwFile::Delete::FromPersistentFolder(kFolder, name); });
}

}  // namespace morvaine::StoredFile
