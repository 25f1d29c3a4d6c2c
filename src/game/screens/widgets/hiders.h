#pragma once

// Components that hide their object gradually, and deactivate it once it is hidden.

#include <vector>

#include "animation_ui/manage_fading.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/presentation/behaviour_base.h"

namespace morvaine {

/// Slides a panel between the anchored positions (0, 0) and `targetOffset`.
class RectTransformHider : public MorvaineBehaviourBase, public IManageFading {
 public:
  void FadeAway() override { isFadingAway = true; }
  bool TryFadeIn() override;
  virtual void SetVisible(bool visible);

  Ref<RectTransform> rectTransform;  ///< The component's own, unless set.
  Vec2 targetOffset;
  float fadeAwaySpeed = 500;  ///< Canvas units a second.

 private:
  void OnFrame() override;

  bool isFadingAway = false;
};

/// A sliding panel whose buttons work only while it is meant to be visible.
class CombatButtonsController final : public RectTransformHider {
 public:
  void SetVisible(bool visible) override;

  std::vector<Ref<Button>> buttons;
};

/// Fades a canvas group.
class CanvasGroupHider final : public Component, public IManageFading {
 public:
  void FadeAway() override;
  bool TryFadeIn() override;

  Ref<CanvasGroup> canvasGroup;  ///< The one on the component's object, unless set.
  bool show = false;

 private:
  void OnFrame() override;
  CanvasGroup& Group();
};

}  // namespace morvaine
