#pragma once

// How the codec's templates see the objects, handles and collections that they are given.

#include <concepts>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "serialisation/cfg/cfg_interfaces.h"

namespace morvaine {

using TypeList = std::vector<const TypeInfo*>;

/// Declares the classes that a list of a class may hold. An element is stored under the position
/// of its class, so only ever append to the list. The classes may be forward-declared:
///
///     class Shape : public AbstractCfg {
///      public:
///       using DerivedList = DerivedListAttribute<Circle, Square>;
template <class... Classes>
struct DerivedListAttribute {
  template <class Base>
  static const TypeList& derivedTypes() {
    static const TypeList types{Creatable<Classes, Base>()...};
    return types;
  }

 private:
  template <class T, class Base>
  static const TypeInfo* Creatable() {
    constexpr bool kIsBelow = std::derived_from<T, Base> && !std::same_as<T, Base>;
    if (!TypeOf<T>().CanCreate() || (kIsBelow && !TypeOf<T>().Base())) {
      RegisterType<T, std::conditional_t<kIsBelow, Base, void>>(TypeOf<T>().Tagged());
    }
    return &TypeOf<T>();
  }
};

namespace StdExtensions {

/// Null when `T` declares no `DerivedList`, or an empty one.
template <class T>
const TypeList* TryGetDerivedClasses() {
  if constexpr (requires { typename T::DerivedList; }) {
    const TypeList& types = T::DerivedList::template derivedTypes<T>();
    if (!types.empty()) return &types;
  }
  return nullptr;
}

}  // namespace StdExtensions

namespace cfg_detail {

/// The object itself, or the one that a pointer, `shared_ptr` or `Ref` names; null for none.
template <class T>
T* Pointee(T& object) {
  return &object;
}
template <class T>
T* Pointee(T*& pointer) {
  return pointer;
}
template <class T>
T* Pointee(T* const& pointer) {
  return pointer;
}
template <class T>
T* Pointee(std::shared_ptr<T>& pointer) {
  return pointer.get();
}
template <class T>
T* Pointee(const std::shared_ptr<T>& pointer) {
  return pointer.get();
}
template <class T>
T* Pointee(Ref<T>& ref) {
  return ref.Get();
}
template <class T>
T* Pointee(const Ref<T>& ref) {
  return ref.Get();
}

template <class Handle>
using PointeeType = std::remove_pointer_t<decltype(Pointee(std::declval<Handle&>()))>;

template <class T>
inline constexpr bool kIsVector = false;
template <class T>
inline constexpr bool kIsVector<std::vector<T>> = true;

template <class T>
inline constexpr bool kIsShared = false;
template <class T>
inline constexpr bool kIsShared<std::shared_ptr<T>> = true;

/// An object that implements `Interface`, or a handle to one.
template <class T, class Interface = ICfg>
concept ObjectOrHandle = std::derived_from<PointeeType<T>, Interface>;

template <class T>
concept List = kIsVector<std::remove_cvref_t<T>>;

template <class L>
using ElementType = typename std::remove_cvref_t<L>::value_type;

template <class T, class Interface = ICfg>
concept ObjectList = List<T> && ObjectOrHandle<ElementType<T>, Interface>;

/// A map whose keys are integers or texts.
template <class T>
concept Dictionary = requires {
  typename std::remove_cvref_t<T>::mapped_type;
};

/// The first `ICfg` component of the scene object that `object` is or belongs to.
ICfg* FindCfgComponent(Object& object);

/// The object's own `ICfg`, or else that of its scene object; null when there is none.
template <class T>
ICfg* FindCfg(T& handle) {
  auto* object = Pointee(handle);
  if (ICfg* cfg = As<ICfg>(object)) return cfg;
  Object* engineObject = As<Object>(object);
  return engineObject ? FindCfgComponent(*engineObject) : nullptr;
}

}  // namespace cfg_detail
}  // namespace morvaine
