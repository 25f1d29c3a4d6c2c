#pragma once

#include <memory>
#include <vector>

#include "utilities/interfaces.h"

namespace morvaine::krin {

/// Vouches that a list which was drawn earlier still exists: it does while the object that drew it,
/// and its metadata, are alive. A list that no object drew lasts while its window keeps its target.
class ListOwner {
 public:
  /// Makes `object` the owner of the lists that are drawn meanwhile.
  class Scope {
   public:
    explicit Scope(const IKRIN& object);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

   private:
    const IKRIN* outer_;
  };

  /// The owner of the list that is being drawn now. `meta` may be null.
  static ListOwner Current(const IKRIN* meta);

  bool IsAlive() const;

 private:
  std::vector<std::weak_ptr<const void>> tokens_;
  const void* windowTarget_ = nullptr;
};

}  // namespace morvaine::krin
