#pragma once

#include "animation_ui/manage_fading.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"
#include "game/presentation/behaviour_base.h"

namespace morvaine {

/// A modal panel over a blurred picture of the screen. Activating its object opens it; `FadeAway`
/// closes it.
class MorvaineBlurThenShow final : public MorvaineBehaviourBase, public IManageFading {
 public:
  /// The panel enabled last; cleared when any panel is disabled.
  static inline Ref<MorvaineBlurThenShow> activeInstance;

  void FadeAway() override;
  bool TryFadeIn() override;
  bool IsBlockingViews() const { return background->IsEnabled(); }

  Ref<RawImage> background;
  Ref<CanvasGroup> canvas;

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
  void TakePointer() const;

  bool backgroundBaked = false;
  bool hidePlease = false;
};

}  // namespace morvaine
