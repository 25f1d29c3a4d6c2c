/*
 * Lists and deletes cache folders, reading the disk anew on each call instead of keeping a list.
 */
#include "engine/platform/bundle_cache.h"

#include <algorithm>
#include <filesystem>

#include "engine/platform/files.h"

namespace morvaine::BundleCache {

namespace fs = std::filesystem;

std::vector<std::string> Paths() {
  std::vector<std::string> paths;
  std::error_code noFolder;
  // With the error code, a missing folder gives an empty list instead of an exception.
  for (const auto& entry : fs::directory_iterator(Files::PersistentFolder() / "Cache", noFolder)) {
    if (entry.is_directory()) paths.push_back(entry.path().string());
  }
  std::ranges::sort(paths);
  return paths;
}

bool Remove(const std::string& path) {
  // The path must be spelled exactly as listed; the search relies on the sorting in Paths.
  if (!std::ranges::binary_search(Paths(), path)) return false;
  std::error_code error;
  fs::remove_all(path, error);
  return !error;
}

bool Clear() {
  for (const std::string& path : Paths()) Remove(path);
  return Paths().empty();
}

}  // namespace morvaine::BundleCache
