/*
 * Keeps a map from path to shared asset and reads text assets from the assets folder. The map
 * holds a strong reference, so a registered asset lives until `UnloadUnused` finds that nobody
 * else has one, or until its path is registered again.
 */
#include "engine/platform/resources.h"

#include <algorithm>
#include <map>

#include "engine/platform/files.h"

namespace morvaine {
namespace {

auto& Registered() {
  static std::map<std::string, std::shared_ptr<Object>, std::less<>> assets;
  return assets;
}

}  // namespace

std::shared_ptr<TextAsset> TextAsset::Load(std::string_view path) {
  // An asset of another class under this path counts as not found, and the search goes on with the
  // files.
  if (auto registered = Resources::Find<TextAsset>(path)) return registered;
  for (const char* extension : {"", ".txt", ".bytes"}) {
    const Files::Path file = (Files::AssetsFolder() / path) += extension;
    if (!std::filesystem::is_regular_file(file)) continue;
    if (auto text = Files::Read(file)) {
      // The new asset is not registered here, so loading the same path again reads the file again.
      return std::make_shared<TextAsset>(file.stem().string(), std::move(*text));
    }
  }
  return nullptr;
}

void Resources::Register(std::string path, std::shared_ptr<Object> asset) {
  Registered()[std::move(path)] = std::move(asset);
}

std::shared_ptr<Object> Resources::FindObject(std::string_view path) {
  const auto found = Registered().find(path);
  // A destroyed asset can still sit in the map; it is treated as absent.
  return found != Registered().end() && IsAlive(found->second) ? found->second : nullptr;
}

std::vector<std::shared_ptr<Object>> Resources::Objects() {
  std::vector<std::shared_ptr<Object>> alive;
  for (const auto& [path, asset] : Registered()) {
    if (IsAlive(asset)) alive.push_back(asset);
  }
  return alive;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
  const Files::Path root = Files::AssetsFolder() / folder;
  std::vector<std::string> names;
  std::error_code missing;
  // With the error code, a missing folder gives an empty range, and so an empty list, not an
  // exception.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root, missing)) {
    if (entry.path().extension() != extension) continue;
    names.push_back(entry.path().lexically_relative(root).replace_extension().generic_string());
  }
  std::ranges::sort(names);
  return names;
}

void Resources::UnloadUnused() {
  // Letting go of one asset can leave another unused.
  const auto unused = [](const auto& entry) { return entry.second.use_count() <= 1; };
  while (std::erase_if(Registered(), unused) > 0) {
  }
}

}  // namespace morvaine
