#pragma once

#include <cstdint>
#include <typeinfo>

namespace morvaine {

/// The base of typed integer keys. Keys of different classes never match, whatever their index.
class SafeIndexBase {
 public:
  virtual ~SafeIndexBase() = default;

  /// True for the same index and exactly the same class. A key with more fields overrides this,
  /// calls it first, and may then cast `other` to its own class.
  virtual bool SameAs(const SafeIndexBase& other) const {
    return index == other.index && typeid(*this) == typeid(other);
  }
  bool SameAs(const SafeIndexBase* other) const { return other && SameAs(*other); }

  /// -1 means no entry.
  std::int32_t index = -1;

 protected:
  SafeIndexBase() = default;
  explicit SafeIndexBase(std::int32_t index) : index(index) {}
  SafeIndexBase(const SafeIndexBase&) = default;
  SafeIndexBase& operator=(const SafeIndexBase&) = default;
};

}  // namespace morvaine
