#pragma once

#include <map>

#include "serialisation/import/json_token.h"

namespace morvaine {

/// Shows a parsed JSON document as foldouts. Which are open is remembered by position, so the same
/// places stay open for another document.
class JTokenInspector {
 public:
  /// Never reports a change.
  bool Inspect(const JToken* token);

 private:
  /// Holds only the paths that lead to an open foldout.
  struct TogglesTree {
    bool IsAllClosed() const;

    std::map<int, TogglesTree> children;
    bool IsTrue = false;
  };

  static void Draw(const JToken& token, TogglesTree& tree);

  TogglesTree toggles;
};

}  // namespace morvaine
