#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace morvaine {

/// A node of the scene: a transform and any number of components. The scene owns it until it is
/// passed to `Destroy`, which takes its children along.
class SceneObject final : public Object {
 public:
  /// An active object. Under a parent it gets the parent's kind of transform and its layer.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  /// The same with a chosen kind of transform.
  template <std::derived_from<Transform> T>
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr) {
    return Create(std::move(name), parent, std::make_unique<T>());
  }

  Transform& GetTransform() const { return *transform_; }
  SceneObject* Parent() const;
  /// The names from the root down, joined by "/".
  std::string Path() const;

  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  /// The whole subtree changes state first; then its components are called, parents first.
  void SetActive(bool active);

  /// From 0 to 31. Cameras and ray casts choose layers by bit mask.
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  /// On an active object the component's `OnEnable` runs before this returns, so build a subtree
  /// inactive when its components need their references first.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  /// The transform first, then in the order of adding.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// The first component of a class or interface, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = As<T>(component.get())) return found;
    }
    return nullptr;
  }

  /// Looks here, then upward.
  template <class T>
  T* GetInParents() const {
    for (const SceneObject* object = this; object; object = object->Parent()) {
      if (T* found = object->Get<T>()) return found;
    }
    return nullptr;
  }

  /// Looks here, then depth first, inactive objects included.
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> all;
    for (const SceneObject* object : Subtree()) {
      for (const auto& component : object->components_) {
        if (T* found = As<T>(component.get())) all.push_back(found);
      }
    }
    return all;
  }

  template <class T>
  T* GetInChildren() const {
    const std::vector<T*> all = GetAllInChildren<T>();
    return all.empty() ? nullptr : all.front();
  }

  /// This object and all below it, depth first.
  std::vector<SceneObject*> Subtree() const;
  /// The first object of that name in the subtree, or null.
  SceneObject* Find(std::string_view name) const;

 private:
  friend class Component;
  friend class Transform;

  explicit SceneObject(std::string name) : Object(std::move(name)) {}

  /// A final class is told by its type alone, which costs a fraction of a dynamic cast: the walks
  /// up to a canvas and over the items of a layout ask for one at every level.
  template <class T>
  static T* As(Component* component) {
    if constexpr (std::is_final_v<T> && std::derived_from<T, Component>) {
      return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
    } else {
      return dynamic_cast<T*>(component);
    }
  }
  static SceneObject& Create(std::string name, SceneObject* parent,
                             std::unique_ptr<Transform> transform);

  Component& Adopt(std::unique_ptr<Component> component);
  void Remove(Component& component);
  void RefreshActivity();
  void PropagateActivity(std::vector<Component*>& affected);
  void Dispose() override;

  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  std::string tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool dying_ = false;
};

}  // namespace morvaine
