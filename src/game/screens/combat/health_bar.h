#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/presentation/behaviour_base.h"

namespace morvaine {

/// One side's health while a round plays.
class MorvaineHealthBar final : public MorvaineBehaviourBaseAutonomous {
 public:
  void Fill() override;

  bool IsPlayer = false;
  Ref<Image> filler;
  Ref<Label> healthValue;
  Ref<CanvasGroup> canvasGroup;
};

}  // namespace morvaine
