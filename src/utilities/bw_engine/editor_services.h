#pragma once

#include <concepts>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_registry.h"
#include "engine/graphics/texture.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "utilities/if_alive.h"

/// What tool code would ask of an editor: its selection, its views and its database of asset files.
/// The program always runs without one, so searches find nothing, notifications go nowhere, and
/// new assets live in memory only.
namespace morvaine::BwEngine {

// Selection, views and build settings

inline SceneObject* GetFocusedSceneObject() { return nullptr; }
inline void FocusOn(IfAlive<const Object>) {}
template <class T>
bool FocusOnAsset() {
  return false;
}
inline void RepaintViews() {}
inline void RenamingLayer(int /*index*/, std::string_view /*name*/) {}
inline bool GetPlatformDirective(std::string_view /*name*/) { return true; }
inline void SetPlatformDirective(std::string_view /*name*/, bool /*on*/) {}
inline bool ApplicationIsAboutToEnterPlayMode() { return false; }

/// The kind of the editor's event for a key: always the first kind.
template <class Kind>
Kind EventKind(Key, Kind) {
  return Kind{};
}

// The asset database

inline void RefreshAssetDatabase() {}
inline void RefreshTemplate(IfAlive<const SceneObject>) {}
inline SceneObject* GetTemplate(IfAlive<const Object>) { return nullptr; }
inline std::string GetAssetFolder(IfAlive<const Object>) { return {}; }
inline std::string GetGuid(IfAlive<const Object>, std::string current = {}) { return current; }

/// For an object or a list of them.
template <class T>
T& SetToDirty(T& object) {
  return object;
}
template <class T>
T* SetToDirty(T* object) {
  return object;
}

template <class T>
std::vector<std::shared_ptr<T>> FindAssets(std::string_view /*name*/,
                                           std::string_view /*path*/ = {}) {
  return {};
}
template <class T>
std::vector<std::shared_ptr<T>> FindAssetsByType() {
  return {};
}
template <class T>
std::shared_ptr<T> GuidToAsset(std::string_view /*guid*/) {
  return nullptr;
}

/// The path that the object would be saved under. With no other files to clash with, its name
/// stays as it is.
inline std::filesystem::path SetUniqueObjectName(const Object& object, std::string_view folder,
                                                 std::string_view extension) {
  return std::filesystem::path("Assets") / folder / (object.Name() + std::string(extension));
}

// Import settings and shader reflection

inline bool IsColorTexture(IfAlive<const Texture>) { return true; }
inline std::optional<std::string> GetPathWithout_Assets_Word(IfAlive<const Texture>) { return {}; }
template <class Handle>
Handle CopyImportSettingFrom(Handle dest, IfAlive<const Texture> /*source*/) {
  return dest;
}
template <class Handle>
Handle Override(Handle newClip, IfAlive<const Object> /*oldClip*/) {
  return newClip;
}
inline std::vector<std::string> GetColorProperties(IfAlive<const Object> /*material*/) {
  return {};
}
inline std::vector<std::string> GetFloatProperties(IfAlive<const Object> /*material*/) {
  return {};
}
inline std::vector<std::string> MyGetTexturePropertiesNames(IfAlive<const Object> /*material*/) {
  return {};
}

// New assets

template <class T>
using AssetList = std::vector<std::shared_ptr<T>>;

template <class T, std::derived_from<T> G>
void SaveDataAssetAsAsset(const std::shared_ptr<G>& asset, std::string_view /*path*/,
                          std::string_view /*name*/, AssetList<T>* list = nullptr) {
  if (list && asset) list->push_back(asset);
}

/// A new `G`, appended to the list if there is one.
template <class T, std::derived_from<T> G = T>
std::shared_ptr<G> CreateDataAsset(std::string_view path, std::string_view name,
                                   AssetList<T>* list = nullptr) {
  auto asset = std::make_shared<G>();
  SaveDataAssetAsAsset<T>(asset, path, name, list);
  return asset;
}

/// The same for a registered class; null when that is no `T`.
template <class T>
std::shared_ptr<T> CreateDataAsset(AssetList<T>* list, std::string_view path, std::string_view name,
                                   const TypeInfo& type) {
  auto asset = type.Create<T>();
  SaveDataAssetAsAsset<T>(asset, path, name, list);
  return asset;
}

template <class T>
std::shared_ptr<T> CreateAndAddDataAsset(AssetList<T>& list, std::string_view path,
                                         std::string_view name) {
  return CreateDataAsset<T, T>(path, name, &list);
}

template <class T>
std::shared_ptr<T> CreateDataAssetInTheSameFolder(IfAlive<const DataAsset> /*asset*/,
                                                  std::string_view name, bool /*refresh*/ = true) {
  return CreateDataAsset<T>({}, name);
}

/// A new asset of the same registered class. No values are copied.
template <class T>
std::shared_ptr<T> DuplicateDataAsset(const T& asset, bool /*refresh*/ = true) {
  return TypeOf(asset).template Create<T>();
}

/// A copy of a material, a mesh or a texture.
template <class T>
std::shared_ptr<T> Duplicate(const T& object, std::string_view /*folder*/ = {},
                             std::string_view /*extension*/ = {},
                             std::string_view /*newName*/ = {}) {
  if constexpr (std::same_as<T, Texture2D>) {
    auto copy = std::make_shared<Texture2D>(object.Width(), object.Height(), object.Format(),
                                            object.MipCount() > 1);
    copy->SetName(object.Name());
    copy->SetFilter(object.Filter());
    copy->SetWrap(object.Wrap());
    copy->SetPixels32(object.GetPixels32());
    copy->Apply();
    return copy;
  } else {
    return object.Clone();
  }
}

}  // namespace morvaine::BwEngine
