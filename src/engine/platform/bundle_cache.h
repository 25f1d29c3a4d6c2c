#pragma once

#include <string>
#include <vector>

/// Where downloaded asset bundles are kept: each cache is a folder under "Cache" in the persistent
/// folder.
namespace morvaine::BundleCache {

/// The full path of every cache, sorted.
std::vector<std::string> Paths();

/// False for a path that is no cache, and when the cache cannot be deleted.
bool Remove(const std::string& path);

/// Removes every cache. False when one is left.
bool Clear();

}  // namespace morvaine::BundleCache
