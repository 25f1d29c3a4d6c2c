#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files and the program's folders. Failures throw `std::filesystem::filesystem_error`,
/// whose text names the file.
namespace morvaine::Files {

using Path = std::filesystem::path;

/// The largest file that `Read` takes. Nothing that the program stores or ships comes near it.
inline constexpr std::uintmax_t kMaxReadSize = std::uintmax_t{64} << 20;

/// A file that is there but will never read: no regular file (a folder, a device, a pipe) or one
/// larger than `kMaxReadSize`. Trying again does not help, unlike the other failures of `Read`.
class Unreadable : public std::filesystem::filesystem_error {
 public:
  using std::filesystem::filesystem_error::filesystem_error;
};

/// None when the file does not exist. Throws `Unreadable`, or `filesystem_error` for a failure of
/// the system that may pass.
std::optional<std::string> Read(const Path& file);

/// Removes the temporary files "NAME.PID.tmp" that `Write` left in `folder` when a process was
/// killed in the middle, unless that process still runs. Returns how many it removed.
int RemoveStaleTemporaries(const Path& folder);

/// Replaces the file, creating its folders. Whatever fails and whenever the process dies, the file
/// holds either its old content or the new one, whole.
void Write(const Path& file, std::string_view bytes);

/// Where this user's saves and preferences live: the standard data folder unless one was set.
const Path& PersistentFolder();
void SetPersistentFolder(const Path& folder);

/// The folder "assets" beside the program's own folder, whatever the working directory is.
const Path& AssetsFolder();

}  // namespace morvaine::Files
