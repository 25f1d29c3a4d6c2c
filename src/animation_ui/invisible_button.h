#pragma once

#include "animation_ui/click_detector.h"
#include "animation_ui/invisible_ui_graphic.h"
#include "engine/core/enum_names.h"
#include "utilities/interfaces.h"

namespace morvaine {

enum class ClickableElementTransition { Fade, Nothing };
MORVAINE_ENUM_NAMES(ClickableElementTransition, Fade, Nothing);

/// An invisible area that can be clicked, and can dim another graphic while it is pressed.
class InvisibleButton final : public InvisibleUIGraphic, public ClickDetector, public IKRIN {
 public:
  bool Inspect() override;

  ClickableElementTransition transition = ClickableElementTransition::Fade;
  Ref<Graphic> clickVisualFeedTarget;

 private:
  void OnLateFrame() override;

  /// The target's alpha is not back at 1 yet.
  bool _targetDirty = false;
};

}  // namespace morvaine
