/*
 * Reads whole files up to a size limit, replaces files in one step and locates the program's
 * folders. Write fills a temporary beside the target, flushes it and renames it over the target,
 * so a failure before the rename leaves the old file as it was. The process id in the temporary's
 * name later lets RemoveStaleTemporaries tell a leftover from a write under way.
 */
#include "engine/platform/files.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <utility>

namespace morvaine::Files {
namespace {

// Reads errno, so it must directly follow the failed call, before another one overwrites it.
[[noreturn]] void Fail(const char* what, const Path& file) {
  throw std::filesystem::filesystem_error(what, file, {errno, std::generic_category()});
}

// Owns one file descriptor and closes it at the end of its scope; a copy would close the same
// number twice.
class Descriptor {
 public:
  Descriptor(const Path& file, int flags) : id_(open(file.c_str(), flags | O_CLOEXEC, 0666)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(id_);
  }

  bool IsOpen() const { return id_ >= 0; }
  int Id() const { return id_; }
  // Forgets the number before closing, so that the destructor does not close it again. Unlike the
  // destructor, it reports a failed close.
  bool Close() { return close(std::exchange(id_, -1)) == 0; }

 private:
  int id_;
};

/// Failures name `file`, the one that the user knows.
void WriteDurably(const Path& temporary, const Path& file, std::string_view bytes) {
  Descriptor output(temporary, O_WRONLY | O_CREAT | O_TRUNC);
  if (!output.IsOpen()) Fail("cannot create", file);
  while (!bytes.empty()) {
    const ssize_t written = write(output.Id(), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) Fail("cannot write", file);
    // One write may take only part of the bytes: if 4 of 10 are taken, the next round offers the
    // other 6.
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  // The bytes must reach the disk before the rename, or a crash could leave the target's name on
  // incomplete contents.
  if (fsync(output.Id()) != 0 || !output.Close()) Fail("cannot flush", file);
}

Path FromSdl(char* text) {
  // SDL's folders end in a separator, so parent_path only strips that: "/a/b/" becomes "/a/b".
  // Null falls back to the working directory.
  const Path path = text ? Path(text).parent_path() : std::filesystem::current_path();
  SDL_free(text);
  return path;
}

Path& ChosenFolder() {
  static Path folder;
  return folder;
}

}  // namespace

std::optional<std::string> Read(const Path& file) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer that may never come.
  const Descriptor input(file, O_RDONLY | O_NONBLOCK);
  if (!input.IsOpen()) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    Fail("cannot open", file);
  }
  struct stat status {};
  if (fstat(input.Id(), &status) != 0) Fail("cannot read", file);
  if (!S_ISREG(status.st_mode)) {
    throw Unreadable("is no regular file", file, std::make_error_code(std::errc::invalid_argument));
  }
  const auto tooLarge = [&] {
    return Unreadable("is larger than the 64 MiB that a file may have", file,
                      std::make_error_code(std::errc::file_too_large));
  };
  if (static_cast<std::uintmax_t>(status.st_size) > kMaxReadSize) throw tooLarge();

  std::string bytes;
  bytes.reserve(static_cast<size_t>(status.st_size));
  char block[64 * 1024];
  while (true) {
    const ssize_t count = read(input.Id(), block, sizeof block);
    if (count == 0) return bytes;
    // An interrupted read falls through to the next line and is tried again.
    if (count < 0 && errno != EINTR) Fail("cannot read", file);
    if (count <= 0) continue;
    // The file may grow while it is read.
    if (bytes.size() + static_cast<size_t>(count) > kMaxReadSize) throw tooLarge();
    bytes.append(block, static_cast<size_t>(count));
  }
}

int RemoveStaleTemporaries(const Path& folder) {
  std::error_code error;
  int removed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(".tmp")) continue;
    const std::string_view stem = std::string_view(name).substr(0, name.size() - 4);
    const auto dot = stem.rfind('.');
    // For "save.json.1234.tmp" the stem is "save.json.1234" and the digits are "1234". A name such
    // as "notes.tmp" has no second dot and is left alone.
    if (dot == std::string_view::npos || dot + 1 == stem.size()) continue;
    const std::string_view digits = stem.substr(dot + 1);
    if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) continue;
    const long pid = std::strtol(std::string(digits).c_str(), nullptr, 10);
    // Signal 0 only asks whether the process exists, and EPERM means that it does but may not be
    // signalled. The range check keeps 0, which would address the whole process group, away from
    // kill.
    const bool running =
        pid > 0 && pid <= INT32_MAX && (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
    if (running) continue;  // Its write may be under way, this very process's included.
    if (std::filesystem::remove(entry.path(), error)) ++removed;
  }
  return removed;
}

void Write(const Path& file, std::string_view bytes) {
  // A bare file name has no parent, and an empty path could be neither created nor opened below.
  const Path folder = file.has_parent_path() ? file.parent_path() : Path(".");
  std::filesystem::create_directories(folder);

  // Named after the process, so that two running copies never write into one temporary file.
  const Path temporary = Path(file) += "." + std::to_string(getpid()) + ".tmp";
  try {
    WriteDurably(temporary, file, bytes);
    // Replaces an existing target in one step, which works only within one file system; hence the
    // temporary in the same folder.
    if (rename(temporary.c_str(), file.c_str()) != 0) Fail("cannot replace", file);
  } catch (...) {
    unlink(temporary.c_str());
    throw;
  }

  // Makes the rename itself last. Some file systems refuse; the file is whole either way.
  const Descriptor directory(folder, O_RDONLY | O_DIRECTORY);
  if (directory.IsOpen()) fsync(directory.Id());
}

const Path& PersistentFolder() {
  // Asks SDL only while no folder is set, so one chosen earlier through SetPersistentFolder wins.
  if (ChosenFolder().empty()) ChosenFolder() = FromSdl(SDL_GetPrefPath(nullptr, "morvaine"));
  return ChosenFolder();
}

void SetPersistentFolder(const Path& folder) { ChosenFolder() = std::filesystem::absolute(folder); }

const Path& AssetsFolder() {
  // Goes up one level from the program's own folder: "/opt/game/bin/" gives "/opt/game/assets".
  static const Path folder = FromSdl(SDL_GetBasePath()).parent_path() / "assets";
  return folder;
}

}  // namespace morvaine::Files
