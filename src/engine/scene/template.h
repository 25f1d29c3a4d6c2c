#pragma once

#include <any>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

/// Templates that code finds by name, as it finds resources by path: a scene registers the ones it
/// builds, and a tool that needs one (its camera's, its grid's) asks for it when it first needs it.
namespace Templates {

namespace detail {
std::map<std::string, std::any, std::less<>>& Registry();
}

/// A second template of the same name replaces the first. An empty template throws.
template <class T>
void Add(const Template<T>& found) {
  if (!found) throw std::invalid_argument("Registering a missing template");
  detail::Registry().insert_or_assign(found.Name(), found);
}

/// Empty when no template has that name, or when its main component is not exactly a `T`.
template <class T>
Template<T> Find(std::string_view name) {
  const auto& registry = detail::Registry();
  const auto found = registry.find(name);
  if (found == registry.end()) return {};
  const auto* result = std::any_cast<Template<T>>(&found->second);
  return result ? *result : Template<T>{};
}

bool Contains(std::string_view name);
void Remove(std::string_view name);
/// Sorted.
std::vector<std::string> Names();

}  // namespace Templates
}  // namespace morvaine
