#pragma once

#include "engine/core/type_registry.h"

namespace morvaine::test {

/// Unregisters every class below `base`, for a test that must meet only the classes it registers.
inline void UnregisterDerived(const TypeInfo& base) {
  for (const TypeInfo* type : base.DerivedTypes()) UnregisterType(*type);
}

/// Registers a test's own class for as long as this lives, so that no later test meets it.
template <class T, class Base = void>
class TemporaryType {
 public:
  explicit TemporaryType(TaggedType tagged = {}) { RegisterType<T, Base>(std::move(tagged)); }
  TemporaryType(const TemporaryType&) = delete;
  TemporaryType& operator=(const TemporaryType&) = delete;
  ~TemporaryType() { UnregisterType(TypeOf<T>()); }
};

}  // namespace morvaine::test
