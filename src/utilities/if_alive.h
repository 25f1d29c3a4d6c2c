#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/core/object.h"

namespace morvaine {

/// A parameter that takes an engine object however the caller holds it (reference, pointer, `Ref`
/// or `shared_ptr`), and is null unless the object is alive. Not for keeping.
template <class T>
class IfAlive {
 public:
  IfAlive(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> IfAlive(U* object)
      : object_(IsAlive(object) ? object : nullptr) {}

  template <class U>
  requires std::convertible_to<U*, T*> IfAlive(U& object) : IfAlive(&object) {}

  template <class U>
  requires std::convertible_to<U*, T*> IfAlive(const Ref<U>& object) : IfAlive(object.Get()) {}

  template <class U>
  requires std::convertible_to<U*, T*> IfAlive(const std::shared_ptr<U>& object)
      : IfAlive(object.get()) {}

  template <class U>
  requires std::convertible_to<U*, T*> IfAlive(const IfAlive<U>& other) : object_(other.Get()) {}

  explicit operator bool() const { return object_ != nullptr; }
  T* Get() const { return object_; }

  /// These throw `std::logic_error` when null.
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!object_) ThrowDeadRef(false);
    return object_;
  }

 private:
  T* object_ = nullptr;
};

}  // namespace morvaine
