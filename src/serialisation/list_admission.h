#pragma once

// Decides whether an object from elsewhere may enter a list.

#include <algorithm>
#include <concepts>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/scene_object.h"
#include "serialisation/cfg/cfg_traits.h"
#include "serialisation/cfg/tagged_types_cfg.h"
#include "utilities/bw_engine/objects.h"
#include "utilities/collections.h"

namespace morvaine {
namespace list_admission {

/// The object behind a handle, or the value itself; null for none.
template <class Source>
auto* Target(const Source& source) {
  if constexpr (naming::Handle<Source>) {
    return source ? &*source : nullptr;
  } else {
    return &source;
  }
}

/// The source as a list's element, or a default one when it is none.
template <class Element, class Source>
Element Convert(const Source& source) {
  if constexpr (!naming::Handle<Element>) {
    const auto* value = As<Element>(Target(source));
    return value ? *value : Element{};
  } else {
    using Class = typename naming::Held<Element>::Type;
    if constexpr (!naming::Handle<Source>) {
      return {};
    } else if constexpr (std::same_as<Element, std::shared_ptr<Class>>) {
      if constexpr (requires { source.use_count(); }) {
        if (Class* object = As<Class>(source.get())) return Element(source, object);
      }
      return {};
    } else {
      return BwEngine::TryGet_fromObj<Class>(Target(source));
    }
  }
}

/// Whether a list of `Class` could store an object of this exact type.
template <class Class>
bool IsStorable(const TypeInfo& type) {
  const TypeList* allowed = StdExtensions::TryGetDerivedClasses<Class>();
  if constexpr (std::derived_from<Class, IGotClassTag>) {
    if (!allowed) allowed = &TaggedTypesCfg::TryGetOrCreate<Class>()->Types();
  }
  return !allowed || std::ranges::find(*allowed, &type) != allowed->end();
}

}  // namespace list_admission

namespace BwUtils {

/// Whether `object` (a value, or a handle of any kind) may be appended, as `converted`. A scene
/// object, or a component on it, stands for its component of the list's class. Refused are default
/// values, objects that are not alive, and classes that the list's Cfg text could not name.
template <class Element, class Source>
bool CanAdd(const std::vector<Element>& list, const Source& object, Element& converted,
            bool onlyIfNew = true) {
  converted = list_admission::Convert<Element>(object);
  if constexpr (naming::Handle<Element>) {
    if (!converted) return false;
    const Object* engineObject = As<Object>(&*converted);
    if (engineObject && !IsAlive(engineObject)) return false;
    using Class = typename naming::Held<Element>::Type;
    if (!list_admission::IsStorable<Class>(TypeOf(*list_admission::Target(object)))) return false;
  } else if (!As<Element>(list_admission::Target(object)) || DeRader::IsDefaultOrNull(converted)) {
    return false;
  }

  if constexpr (std::equality_comparable<Element>) {
    if (onlyIfNew) return std::find(list.begin(), list.end(), converted) == list.end();
  }
  return true;
}

}  // namespace BwUtils

namespace DeRader {

/// Appends the object if `BwUtils::CanAdd` allows it.
template <class Element, class Source>
std::vector<Element>& TryAdd(std::vector<Element>& list, const Source& object,
                             bool onlyIfNew = true) {
  Element converted{};
  if (BwUtils::CanAdd(list, object, converted, onlyIfNew)) list.push_back(std::move(converted));
  return list;
}

}  // namespace DeRader
}  // namespace morvaine
