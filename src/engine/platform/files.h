#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files and the program's folders. Failures throw `std::filesystem::filesystem_error`,
/// whose text names the file.
namespace morvaine::Files {

using Path = std::filesystem::path;

/// None when the file does not exist.
std::optional<std::string> Read(const Path& file);

/// Replaces the file, creating its folders. Whatever fails and whenever the process dies, the file
/// holds either its old content or the new one, whole.
void Write(const Path& file, std::string_view bytes);

/// Where this user's saves and preferences live: the standard data folder unless one was set.
const Path& PersistentFolder();
void SetPersistentFolder(const Path& folder);

/// The folder "assets" beside the program's own folder, whatever the working directory is.
const Path& AssetsFolder();

}  // namespace morvaine::Files
