#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/core/object.h"
#include "utilities/display_name.h"

namespace morvaine {

/// A reference to an engine object of any kind. It keeps an asset that is given by `shared_ptr`,
/// and only watches anything else.
class ObjectReference {
 public:
  ObjectReference() = default;
  ObjectReference(std::nullptr_t) {}

  template <std::derived_from<Object> T>
  ObjectReference(T* object) : ref_(object) {}
  template <std::derived_from<Object> T>
  ObjectReference(const Ref<T>& object) : ref_(object) {}
  template <std::derived_from<Object> T>
  ObjectReference(std::shared_ptr<T> asset) : ref_(asset.get()), asset_(std::move(asset)) {}

  bool IsNull() const { return ref_.IsNull(); }
  bool IsDestroyed() const { return ref_.IsDestroyed(); }
  /// Null unless the object is alive.
  Object* Get() const { return ref_.Get(); }
  const Ref<Object>& AsRef() const { return ref_; }

  /// Stores the object in `handle` when it is alive and of the handle's class.
  template <class T>
  bool CopyTo(Ref<T>& handle) const {
    T* object = dynamic_cast<T*>(Get());
    if (object) handle = object;
    return object != nullptr;
  }
  template <class T>
  bool CopyTo(std::shared_ptr<T>& handle) const {
    auto asset = Get() ? std::dynamic_pointer_cast<T>(asset_) : nullptr;
    if (asset) handle = asset;
    return asset != nullptr;
  }

  bool operator==(const ObjectReference& other) const { return ref_ == other.ref_; }

 private:
  Ref<Object> ref_;
  std::shared_ptr<Object> asset_;
};

/// Names and inspectors see it as one more kind of handle.
template <>
struct naming::Held<ObjectReference> : Held<Object*> {
  static const Object* Get(const ObjectReference& handle) { return handle.Get(); }
};

}  // namespace morvaine
