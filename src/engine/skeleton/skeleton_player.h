#pragma once

#include <memory>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/skeleton/skeleton.h"

namespace morvaine {

/// What `SkeletonAnimation` and `SkeletonGraphic` share: a component that shows a skeleton and
/// advances it by the scaled frame time, both only while it runs.
class SkeletonPlayer {
 public:
  virtual ~SkeletonPlayer() = default;

  virtual Component& AsComponent() = 0;

  /// Null while there is no data.
  Skeleton* GetSkeleton() const { return skeleton_.get(); }
  /// Starts over with a new skeleton, or with none.
  void SetData(std::shared_ptr<SkeletonData> data) {
    skeleton_ = data ? std::make_unique<Skeleton>(std::move(data)) : nullptr;
  }
  /// Whether an animation started now could move. When not, it logs why.
  bool CheckActive() {
    const bool active = AsComponent().IsObjectActiveInHierarchy();
    if (!active) Log::Error("Object was disable in hierarchy");
    return active;
  }

 private:
  std::unique_ptr<Skeleton> skeleton_;
};

}  // namespace morvaine
