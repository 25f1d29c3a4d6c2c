#pragma once

// How any value is shown to a person: in the inspector, and in formatted messages.

#include <concepts>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "utilities/interfaces.h"
#include "utilities/text.h"

namespace morvaine {

template <class T>
concept TextLike = std::convertible_to<const T&, std::string_view> && !std::is_null_pointer_v<T>;

namespace naming {

/// What a pointer, smart pointer, `Ref` or `optional` holds. `Get` gives null for nothing.
template <class Handle>
struct Held;

template <class T>
struct Held<T*> {
  using Type = std::remove_cv_t<T>;
  static const T* Get(const T* handle) { return handle; }
};
template <class T>
struct Held<std::shared_ptr<T>> : Held<T*> {
  static const T* Get(const std::shared_ptr<T>& handle) { return handle.get(); }
};
template <class T>
struct Held<std::unique_ptr<T>> : Held<T*> {
  static const T* Get(const std::unique_ptr<T>& handle) { return handle.get(); }
};
template <class T>
struct Held<std::weak_ptr<T>> : Held<T*> {
  static const T* Get(const std::weak_ptr<T>& handle) { return handle.lock().get(); }
};
template <class T>
struct Held<Ref<T>> : Held<T*> {
  static const T* Get(const Ref<T>& handle) { return handle.Get(); }
};
template <class T>
struct Held<std::optional<T>> : Held<T*> {
  static const T* Get(const std::optional<T>& handle) { return handle ? &*handle : nullptr; }
};

template <class T>
concept Handle = requires {
  typename Held<T>::Type;
}
&&!TextLike<T>;

/// True for a `Ref` that was set to an object which has since gone.
template <Handle T>
bool IsDangling(const T& handle) {
  if constexpr (requires { handle.IsDestroyed(); }) {
    return handle.IsDestroyed();
  } else {
    return false;
  }
}

std::string ValueText(float value);
std::string ValueText(double value);
std::string ValueText(const Vec2& value);
std::string ValueText(const Vec3& value);
std::string ValueText(const Vec4& value);
std::string ValueText(const Quat& value);
std::string ValueText(const Color& value);
std::string ValueText(const Color32& value);
std::string ValueText(const Rect& value);

template <class T, class... Kinds>
concept OneOf = (std::same_as<T, Kinds> || ...);

bool InterfaceName(const IGotDisplayName* displayed, const IGotName* named, std::string& name);
std::string ObjectName(const Object& object, const TypeInfo& declaredType);

}  // namespace naming

/// A value's own text: a number in the invariant form (7 digits for a float, 15 for a double),
/// "True" or "False", an enumerator's name, the result of `ToString()`, an engine object's name,
/// or failing all those the name of its class. An empty handle gives "".
template <class T>
std::string TextOf(const T& value) {
  using naming::OneOf;
  if constexpr (OneOf<T, const char*, char*>) {
    return value ? value : "";
  } else if constexpr (TextLike<T>) {
    return std::string(std::string_view(value));
  } else if constexpr (OneOf<T, bool, std::vector<bool>::reference>) {
    return value ? "True" : "False";
  } else if constexpr (std::same_as<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::integral<T>) {
    return std::to_string(value);
  } else if constexpr (NamedEnum<T>) {
    return EnumName(value);
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (OneOf<T, float, double, Vec2, Vec3, Vec4, Quat, Color, Color32, Rect>) {
    return naming::ValueText(value);
  } else if constexpr (std::same_as<T, std::filesystem::path>) {
    return value.string();
  } else if constexpr (std::derived_from<T, std::exception>) {
    return value.what();
  } else if constexpr (naming::Handle<T>) {
    const auto* held = naming::Held<T>::Get(value);
    return held ? TextOf(*held) : "";
  } else if constexpr (requires { std::string(value.ToString()); }) {
    return std::string(value.ToString());
  } else if constexpr (std::derived_from<T, Object> || std::same_as<T, TypeInfo>) {
    return value.Name();
  } else {
    return TypeOf(value).Name();
  }
}

/// The first line of the object's display name, or else of its editable name. False, with `name`
/// empty, when it has neither.
template <class T>
bool ToKrinStringInterfacePart(const T& object, std::string& name) {
  return naming::InterfaceName(As<IGotDisplayName>(std::addressof(object)),
                               As<IGotName>(std::addressof(object)), name);
}

/// The name of an engine object, or of a handle to one. A component is "Camera on Main".
template <class T>
std::string GetNameForInspector_Uobj(const T& object) {
  if constexpr (naming::Handle<T>) {
    using Held = naming::Held<T>;
    if (const auto* held = Held::Get(object)) return GetNameForInspector_Uobj(*held);
    return (naming::IsDangling(object) ? "Destroyed UObj " : "NULL UObj ") +
           TypeOf<typename Held::Type>().Name();
  } else {
    return naming::ObjectName(object, TypeOf<T>());
  }
}

/// The name under which any value is shown: what its naming interfaces give, else its own text. An
/// empty handle is "NULL " and the name of its type.
template <class T>
std::string GetNameForInspector(const T& value) {
  if constexpr (naming::Handle<T>) {
    using Held = naming::Held<T>;
    if (const auto* held = Held::Get(value)) return GetNameForInspector(*held);
    return (naming::IsDangling(value) ? "Destroyed UObj " : "NULL ") +
           TypeOf<typename Held::Type>().Name();
  } else if constexpr (!std::is_class_v<T> || TextLike<T> || std::derived_from<T, std::exception>) {
    return TextOf(value);
  } else {
    if (const Object* object = As<Object>(std::addressof(value))) {
      return naming::ObjectName(*object, TypeOf<T>());
    }
    if (std::string name; ToKrinStringInterfacePart(value, name)) return name;
    return std::is_polymorphic_v<T> ? DeRader::SimplifyTypeName(TextOf(value)) : TextOf(value);
  }
}

}  // namespace morvaine
