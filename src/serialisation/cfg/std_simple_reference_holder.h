#pragma once

#include <vector>

#include "serialisation/cfg/cfg_interfaces.h"
#include "utilities/collections.h"

namespace morvaine {

/// Holds engine-object references in a list, in the order in which they were first written.
class StdSimpleReferenceHolder : public virtual ICfgSerializeNestedReferences {
 public:
  int GetReferenceIndex(const ObjectReference& obj) override {
    return obj.IsNull() ? -1 : DeRader::TryGetIndexOrAdd(nestedReferences, obj);
  }

  ObjectReference ReferenceAt(int index) const override {
    return index >= 0 && index < std::ssize(nestedReferences) ? nestedReferences[index] : nullptr;
  }

  std::vector<ObjectReference> nestedReferences;
};

}  // namespace morvaine
