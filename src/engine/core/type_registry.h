#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace morvaine {

/// The short name under which a polymorphic class is stored.
struct TaggedType {
  std::string tag{};          ///< Empty for a class that has none.
  std::string displayName{};  ///< The tag when none is given.
  bool allowMultiplePerList = true;
};

/// Records a class's base, factory and class tag. The order of the calls reaches stored text, so
/// make them explicitly, in one function a family. Registering a class again keeps its place.
template <class T, class Base = void>
void RegisterType(TaggedType tagged = {});

class TypeInfo;

/// Undoes `RegisterType`: the class has no base, factory or tag, and leaves the order, until it is
/// registered again. For a class that is known only for a while, as a test's own.
void UnregisterType(const TypeInfo& type);

/// What is known of a class at run time. There is one for each class, so addresses compare.
/// Every class has a name; its base, factory and class tag come from `RegisterType`.
class TypeInfo {
 public:
  static const TypeInfo& Of(const std::type_info& type);

  /// Without namespaces and enclosing classes.
  const std::string& Name() const { return name_; }
  /// With them, joined by "::".
  const std::string& FullName() const { return fullName_; }
  const TypeInfo* Base() const { return base_; }
  const TaggedType& Tagged() const { return tagged_; }

  /// Whether this is `other` or was registered as deriving from it.
  bool IsA(const TypeInfo& other) const;
  /// False for a class that is abstract, not registered, or needs constructor arguments.
  bool CanCreate() const { return create_ != nullptr; }
  /// The registered classes below this one that can be created, in the order of registration.
  std::vector<const TypeInfo*> DerivedTypes() const;

  /// Grows whenever a registration changes, so that what was built from them can tell.
  static uint64_t Generation();

  /// A new object, or null when the class cannot be created or is no `T`.
  template <class T>
  std::shared_ptr<T> Create() const {
    return std::static_pointer_cast<T>(CreateAs(Of(typeid(T))));
  }

 private:
  using Factory = std::shared_ptr<void> (*)();
  using Upcast = void* (*)(void*);

  template <class, class>
  friend void RegisterType(TaggedType);
  friend void UnregisterType(const TypeInfo& type);

  explicit TypeInfo(const std::type_info& type);
  static TypeInfo& Entry(const std::type_info& type);
  void Register(const TypeInfo* base, Upcast toBase, Factory create, TaggedType tagged);
  std::shared_ptr<void> CreateAs(const TypeInfo& wanted) const;

  std::string name_;
  std::string fullName_;
  TaggedType tagged_;
  const TypeInfo* base_ = nullptr;
  Upcast toBase_ = nullptr;
  Factory create_ = nullptr;
};

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo& type = TypeInfo::Of(typeid(T));
  return type;
}

/// The object's most derived class.
template <class T>
const TypeInfo& TypeOf(const T& object) {
  return TypeInfo::Of(typeid(object));
}

template <class T, class Base>
void RegisterType(TaggedType tagged) {
  TypeInfo::Factory create = nullptr;
  if constexpr (std::is_default_constructible_v<T>) {
    create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
  }
  const TypeInfo* base = nullptr;
  TypeInfo::Upcast toBase = nullptr;
  if constexpr (!std::is_void_v<Base>) {
    base = &TypeOf<Base>();
    toBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
  }
  TypeInfo::Entry(typeid(T)).Register(base, toBase, create, std::move(tagged));
}

/// The object as an `Interface`, or null. Compiles for any `T`, so templates can ask any element.
template <class Interface, class T>
auto* As(T* object) {
  using Result = std::conditional_t<std::is_const_v<T>, const Interface, Interface>;
  if constexpr (std::is_convertible_v<T*, Result*>) {
    return static_cast<Result*>(object);
  } else if constexpr (std::is_polymorphic_v<T>) {
    return dynamic_cast<Result*>(object);
  } else {
    return static_cast<Result*>(nullptr);
  }
}

}  // namespace morvaine
