#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/scene/scene_object.h"

namespace morvaine {

/// A recipe for a subtree whose main component is a `T`. An empty template is a missing one.
template <class T>
class Template {
 public:
  /// Fills the inactive root of a new subtree and returns its main component.
  using Build = std::function<T&(SceneObject& root)>;

  Template() = default;
  Template(std::string name, Build build) : name_(std::move(name)), build_(std::move(build)) {}

  explicit operator bool() const { return static_cast<bool>(build_); }
  const std::string& Name() const { return name_; }

  /// Builds a copy under `parent` and activates it once it is whole. Throws when empty.
  T& Instantiate(SceneObject* parent = nullptr) const {
    if (!build_) throw std::logic_error("Instantiating a missing template");
    SceneObject& root = SceneObject::Create(name_, parent);
    root.SetActive(false);
    T& main = build_(root);
    root.SetActive(true);
    return main;
  }

 private:
  std::string name_;
  Build build_;
};

}  // namespace morvaine
