/*
 * Hides panels by sliding or fading them. The calls to show or hide mostly just set a flag;
 * OnFrame moves the position or alpha towards the goal which that flag selects, and deactivates
 * the object when a hiding movement has finished. Showing activates the object first, and
 * reversing midway continues from the current state.
 */
#include "game/screens/widgets/hiders.h"

#include "animation_ui/lerp_utils.h"
#include "engine/scene/scene_object.h"

namespace morvaine {

bool RectTransformHider::TryFadeIn() {
  SetObjectActive(true);
  isFadingAway = false;
  return true;
}

void RectTransformHider::SetVisible(bool visible) {
  if (visible) {
    TryFadeIn();
  } else {
    FadeAway();
  }
}

void RectTransformHider::OnFrame() {
  if (!rectTransform) rectTransform = RectTransform::Of(*this);
  Vec2 position = rectTransform->AnchoredPosition();
  if (LerpUtils::IsLerpingBySpeed(position, isFadingAway ? targetOffset : Vec2(0), fadeAwaySpeed)) {
    rectTransform->SetAnchoredPosition(position);
  } else if (isFadingAway) {
    SetObjectActive(false);
  }
}

void CombatButtonsController::SetVisible(bool visible) {
  RectTransformHider::SetVisible(visible);
  // Buttons switch at once, not when the slide ends, so a panel on its way out already ignores
  // clicks.
  for (const Ref<Button>& button : buttons) button->SetInteractable(visible);
}

CanvasGroup& CanvasGroupHider::Group() {
  if (!canvasGroup) canvasGroup = GetObject().Get<CanvasGroup>();
  return *canvasGroup;
}

void CanvasGroupHider::FadeAway() {
  show = false;
  Group().SetInteractable(false);
}

bool CanvasGroupHider::TryFadeIn() {
  SetObjectActive(true);
  Group().SetInteractable(true);
  show = true;
  return true;
}

void CanvasGroupHider::OnFrame() {
  constexpr float kFadeSpeed = 3;
  const bool fading = LerpUtils::IsLerpingAlphaBySpeed(&Group(), show ? 1 : 0, kFadeSpeed);
  if (!fading && !show) SetObjectActive(false);
}

}  // namespace morvaine
