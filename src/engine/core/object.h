#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>

namespace morvaine {

/// Base of everything the engine can destroy while references to it remain: scene objects and
/// components (owned by the scene, held by `Ref`) and assets (held by `shared_ptr`).
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  virtual const std::string& Name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }

  bool IsDestroyed() const { return !*alive_; }
  /// Outlives the object and turns false when it is destroyed.
  std::shared_ptr<const bool> LifeToken() const { return alive_; }

 protected:
  explicit Object(std::string name = {}) : name_(std::move(name)) {}

  /// Carries out the destruction. An asset frees its memory here; an override calls this base.
  virtual void Dispose() { *alive_ = false; }

 private:
  friend void DestroyNow(Object& object);

  std::string name_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// Plain shared data that is no part of the scene: tuning, content, catalogues.
class DataAsset : public Object {
 protected:
  using Object::Object;
};

/// Destroys the object at the end of the frame. Asking twice is harmless.
void Destroy(Object& object);
/// Destroys the object at once. A scene object's memory lasts until the end of the frame, so this
/// is safe from inside its own callbacks.
void DestroyNow(Object& object);
/// Carries out the pending `Destroy` calls. The frame loop calls this.
void FlushDestroyedObjects();

[[noreturn]] void ThrowDeadRef(bool wasSet);

/// A weak handle that tells null, destroyed and alive apart. `T` may be incomplete, or an interface
/// that the object implements. Using a handle that is not alive throws `std::logic_error`.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> && std::derived_from<U, Object> Ref(U* object)
      : pointer_(object), alive_(object ? object->LifeToken() : nullptr) {}

  template <class U>
  requires std::derived_from<U, Object> && std::convertible_to<U*, T*> Ref(U& object)
      : Ref(&object) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : pointer_(other.Get()), alive_(other.alive_) {}

  /// Never set, as opposed to destroyed.
  bool IsNull() const { return !alive_; }
  bool IsDestroyed() const { return alive_ && !*alive_; }
  /// True while the object is alive.
  explicit operator bool() const { return alive_ && *alive_; }

  /// Null unless the object is alive.
  T* Get() const { return *this ? pointer_ : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!*this) ThrowDeadRef(!IsNull());
    return pointer_;
  }

  /// Whether both name the same object, destroyed or not.
  bool operator==(const Ref& other) const { return alive_ == other.alive_; }

 private:
  template <class>
  friend class Ref;

  T* pointer_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

/// Present and not destroyed.
inline bool IsAlive(const Object* object) { return object && !object->IsDestroyed(); }

template <class T>
bool IsAlive(const Ref<T>& ref) {
  return static_cast<bool>(ref);
}

template <std::derived_from<Object> T>
bool IsAlive(const std::shared_ptr<T>& object) {
  return IsAlive(object.get());
}

}  // namespace morvaine
