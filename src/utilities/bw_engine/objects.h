#pragma once

#include <algorithm>
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "utilities/if_alive.h"
#include "utilities/type_queries.h"

/// The life and identity of engine objects. Whatever is not alive is passed over.
namespace morvaine::BwEngine {

/// True only for a handle that holds nothing. Despite the name, a destroyed object is still
/// *present*: use `IsAlive` to learn whether it can be used.
template <class T>
bool IsNullOrDestroyed_Obj(const T& object) {
  if constexpr (naming::Handle<T>) {
    return !naming::Held<T>::Get(object) && !naming::IsDangling(object);
  } else {
    return std::is_null_pointer_v<T>;
  }
}

/// The scene object itself, or the one that a component is on; else null.
SceneObject* TryGetSceneObjectFromObj(IfAlive<Object> object);

/// The object as a `T`, else the `T` component beside or on it; else null.
template <class T, class U>
T* TryGet_fromObj(U* object) {
  if (T* direct = As<T>(object)) return direct;
  const SceneObject* sceneObject = TryGetSceneObjectFromObj(As<Object>(object));
  return sceneObject ? sceneObject->Get<T>() : nullptr;
}

/// A template is a recipe here, so whatever has been built is part of the scene.
inline bool IsTemplate(const SceneObject&) { return false; }
template <class T>
bool IsTemplate(const Template<T>&) {
  return true;
}

inline bool SavedAsAsset(IfAlive<const Object> object) { return static_cast<bool>(object); }

/// These destroy at the end of the frame. `DestroyWhatever` is for textures and scene objects.
void DestroyWhateverEngineObject(IfAlive<Object> object);
inline void DestroyWhatever(IfAlive<Object> object) { DestroyWhateverEngineObject(object); }
inline void DestroyWhateverComponent(IfAlive<Component> component) {
  DestroyWhateverEngineObject(component);
}

/// A `T` on a new scene object, which is named after the class unless a name is given.
template <std::derived_from<Component> T>
T& Instantiate(std::string name = {}) {
  if (name.empty()) name = DeRader::ToKrinStringType<T>();
  return SceneObject::Create(std::move(name)).Add<T>();
}

/// Drops the handles that are not alive.
template <class Handle>
void RemoveEmpty(std::vector<Handle>& list) {
  std::erase_if(list, [](const Handle& handle) { return !IsAlive(handle); });
}

/// Drops only the handles that hold nothing.
template <class Handle>
void RemoveEmpty_Obj(std::vector<Handle>& list) {
  std::erase_if(list, IsNullOrDestroyed_Obj<Handle>);
}

/// An empty name changes nothing.
void RenameAsset(IfAlive<Object> object, std::string newName);

/// Appends the object if it is a `T`, or for a list of components the `T` on a scene object (a
/// component itself is refused). False when there is none, or the list has it.
template <class T>
bool TryAddEngineObjIfNew(std::vector<Ref<T>>& list, IfAlive<Object> object) {
  Ref<T> candidate;
  if constexpr (std::derived_from<T, Component>) {
    if (const auto* sceneObject = As<SceneObject>(object.Get())) candidate = sceneObject->Get<T>();
  } else {
    candidate = As<T>(object.Get());
  }
  if (!candidate || std::ranges::find(list, candidate) != list.end()) return false;
  list.push_back(candidate);
  return true;
}

template <class T>
bool TryAddEngineObjIfNew(std::vector<std::shared_ptr<T>>& list,
                          const std::shared_ptr<Object>& object) {
  const auto candidate = std::dynamic_pointer_cast<T>(object);
  if (!IsAlive(candidate) || std::ranges::find(list, candidate) != list.end()) return false;
  list.push_back(candidate);
  return true;
}

/// False for a component that is not alive.
bool TrySetEnabled(IfAlive<Component> behaviour, bool enabled);

template <std::ranges::range List>
void TrySetEnabled(const List& behaviours, bool enabled) {
  // The callbacks that this runs may change the list.
  for (const auto& behaviour : std::vector(std::begin(behaviours), std::end(behaviours))) {
    TrySetEnabled(behaviour, enabled);
  }
}

/// Activates or deactivates scene objects, or the objects of components.
template <std::ranges::range List>
void SetActive_List(const List& objects, bool active) {
  for (const auto& object : std::vector(std::begin(objects), std::end(objects))) {
    if (SceneObject* sceneObject = TryGetSceneObjectFromObj(object)) sceneObject->SetActive(active);
  }
}

/// Real time, in seconds.
inline double TimeSinceStartup() { return Time::Real(); }

}  // namespace morvaine::BwEngine
