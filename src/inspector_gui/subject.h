#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "serialisation/cfg/cfg_interfaces.h"
#include "utilities/display_name.h"
#include "utilities/interfaces.h"

namespace morvaine::krin {

namespace erasure {

template <class T>
struct PointeeOf {
  using Type = T;
};
template <naming::Handle T>
struct PointeeOf<T> {
  using Type = typename naming::Held<T>::Type;
};

/// The class that a handle refers to, or the value's own.
template <class T>
using Pointee = typename PointeeOf<std::remove_cvref_t<T>>::Type;

template <class T>
concept Shared = std::same_as<T, std::shared_ptr<typename T::element_type>>;

/// Its address stands for an interface.
template <class Interface>
inline constexpr char kKey = 0;

/// What has to be compiled for each class. Everything else works on this table.
struct Kind {
  const TypeInfo& (*declaredType)();
  const TypeInfo& (*type)(const void*);
  void* (*ability)(void*, const char* key);
  std::string (*name)(const void*);
  std::string (*text)(const void*);
  bool isEngineObject;
};

template <class T, class... Interfaces>
void* AbilityAmong(void* object, const char* key) {
  void* found = nullptr;
  (void)((key == &kKey<Interfaces> && (found = As<Interfaces>(static_cast<T*>(object)))) || ...);
  return found;
}

template <class T>
inline constexpr Kind kKind{
    []() -> const TypeInfo& { return TypeOf<T>(); },
    [](const void* object) -> const TypeInfo& { return TypeOf(*static_cast<const T*>(object)); },
    &AbilityAmong<T, IKRIN, IKRIN_ListInspect, IKRIN_Searchable, INeedAttention, IGotName,
                  IGotDisplayName, IGotIndex, IGotCount, IEditorDropdown, Object, ICfg>,
    [](const void* object) { return GetNameForInspector(*static_cast<const T*>(object)); },
    [](const void* object) { return TextOf(*static_cast<const T*>(object)); },
    std::derived_from<T, Object>,
};

}  // namespace erasure

/// Anything that can be inspected, with its type erased. A value, a pointer, a `shared_ptr` and a
/// `Ref` all convert to it, so a widget that takes a `Subject` is written once for all of them.
/// It is a view, for use within a call; only what came from a `shared_ptr` is kept alive by it.
class Subject {
 public:
  Subject() = default;
  Subject(std::nullptr_t) {}

  template <class T>
  requires(!std::same_as<T, Subject> && !std::is_array_v<T> && !std::invocable<T>)
      Subject(const T& value)
      : kind_(&erasure::kKind<erasure::Pointee<T>>) {
    if constexpr (naming::Handle<T>) {
      object_ = const_cast<erasure::Pointee<T>*>(naming::Held<T>::Get(value));
      destroyed_ = naming::IsDangling(value);
      if constexpr (erasure::Shared<T>) owner_ = value;
    } else {
      object_ = const_cast<T*>(std::addressof(value));
    }
  }

  /// False for an empty handle and for a `Ref` whose object is gone.
  explicit operator bool() const { return object_ != nullptr; }

  /// The object as one of the inspector's interfaces, as an `ICfg` or as an `Object`; or null.
  template <class Interface>
  Interface* Ability() const {
    if (!object_) return nullptr;
    return static_cast<Interface*>(kind_->ability(object_, &erasure::kKey<Interface>));
  }

  /// The object as a `T`, or null.
  template <class T>
  T* Get() const {
    if (kind_ == &erasure::kKind<T>) return static_cast<T*>(object_);
    if constexpr (std::is_polymorphic_v<T>) return CastThrough<T, Object, IKRIN, ICfg, IGotName>();
    return nullptr;
  }

  /// A copy of the value, or another handle to the object. Nothing if it cannot be held that way.
  template <class T>
  std::optional<T> To() const {
    using Held = erasure::Pointee<T>;
    Held* held = Get<Held>();
    if (!held) return std::nullopt;
    if constexpr (erasure::Shared<T>) {
      if (owner_) return T(owner_, held);
    } else if constexpr (std::is_pointer_v<T> ||
                         (std::same_as<T, Ref<Held>> && std::derived_from<Held, Object>)) {
      return T(held);
    } else if constexpr (!naming::Handle<T> && std::copy_constructible<T>) {
      return *held;
    }
    return std::nullopt;
  }

  /// The engine object, if this is one and it has not been destroyed.
  Object* LiveObject() const;

  /// Whether the declared class is that of an engine object, even if there is none.
  bool IsEngineHandle() const { return kind_ && kind_->isEngineObject; }

  /// The most derived class; that of the handle when there is no object.
  const TypeInfo& Type() const;

  /// As `GetNameForInspector` and `TextOf`.
  std::string Name() const;
  std::string Text() const;

  /// Empty when all is well.
  std::optional<std::string> Attention() const;

  /// Only to be compared.
  const void* Address() const { return object_; }

 private:
  template <class T, class... Interfaces>
  T* CastThrough() const {
    T* found = nullptr;
    (void)((found = dynamic_cast<T*>(Ability<Interfaces>())) || ...);
    return found;
  }

  void* object_ = nullptr;
  const erasure::Kind* kind_ = nullptr;
  std::shared_ptr<const void> owner_;
  bool destroyed_ = false;
};

}  // namespace morvaine::krin
