#pragma once

#include <string>

#include "engine/scene/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "utilities/interfaces.h"

namespace morvaine {

/// A chest that opens when it first runs, and stays open.
class JourneyDungeonChestOpeningAnimation final : public Component, public IKRIN {
 public:
  bool Inspect() override;

  Ref<SpriteRenderer> background;
  Ref<SkeletonAnimation> chestAnimation;
  std::string chestOpening = "chest_act";
  std::string chestClosed = "idle_close";
  std::string chestOpen = "idle_open";

 private:
  void OnStart() override;
};

}  // namespace morvaine
