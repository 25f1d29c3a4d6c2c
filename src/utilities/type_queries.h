#pragma once

#include <algorithm>
#include <any>
#include <concepts>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "utilities/display_name.h"

/// Questions about classes. Those that take a `TypeInfo` know what `RegisterType` was told.
namespace morvaine::BwEngine {

template <class T>
constexpr bool IsEngineObject() {
  return std::derived_from<T, Object>;
}
inline bool IsEngineObject(const TypeInfo& type) { return type.IsA(TypeOf<Object>()); }

}  // namespace morvaine::BwEngine

namespace morvaine::DeRader {

/// The name of a class without its namespaces and enclosing classes.
inline std::string ToKrinStringType(const TypeInfo& type) { return type.Name(); }
template <class T>
std::string ToKrinStringType() {
  return ToKrinStringType(TypeOf<T>());
}

/// Whether an editor may create a `T` by itself. Engine objects are made by the engine.
template <class T>
constexpr bool IsNew() {
  return std::default_initializable<T> && !BwEngine::IsEngineObject<T>();
}
inline bool IsNew(const TypeInfo& type) {
  return type.CanCreate() && !BwEngine::IsEngineObject(type);
}

/// The concrete classes below `type`, in the order of registration.
inline std::vector<const TypeInfo*> GetAllChildTypes(const TypeInfo& type) {
  return type.DerivedTypes();
}
template <class T>
std::vector<const TypeInfo*> GetAllChildTypesOf() {
  return GetAllChildTypes(TypeOf<T>());
}

/// One list for each base. A class below several of them goes with the first.
std::vector<std::vector<const TypeInfo*>> GetAllChildTypesOf(
    std::span<const TypeInfo* const> baseTypes);

/// Attaches a record to a class, in place of an earlier one of the same kind.
void SetClassAttribute(const TypeInfo& type, std::any attribute);

const std::any* FindClassAttribute(const TypeInfo& type, const std::type_info& kind, bool inherit);

/// The record of kind `A` attached to the class or, with `inherit`, to its nearest base; or null.
template <class A>
const A* TryGetClassAttribute(const TypeInfo& type, bool inherit = false) {
  return std::any_cast<A>(FindClassAttribute(type, typeid(A), inherit));
}

/// Whether a list of handles holds an object of exactly this class.
template <class List>
bool ContainsInstanceOfType(const List& list, const TypeInfo& type) {
  return std::ranges::any_of(
      list, [&](const auto& handle) { return handle && &TypeOf(*handle) == &type; });
}

}  // namespace morvaine::DeRader
