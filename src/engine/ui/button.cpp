/*
 * Turns pointer events into a held state, a look and a click. A press records whether the button
 * accepted clicks at that moment, and leaving or re-entering decides whether it still looks
 * pressed. Changes only mark the look dirty; `Affect` later picks the tint from the same flags.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas_group.h"

namespace morvaine {

void Button::SetInteractable(bool interactable) {
  if (Change(interactable_, interactable)) SetLookDirty();
}

bool Button::AcceptsClicks() const {
  for (const RectTransform* rect = &GetRectTransform(); rect; rect = rect->ParentRect()) {
    for (const UiComponent* component : rect->UiComponents()) {
      const auto* group = dynamic_cast<const CanvasGroup*>(component);
      if (group && !group->IsInteractable()) return false;
    }
  }
  return interactable_;
}

void Button::OnPointerEnter(const PointerEvent&) {
  pointerLeft_ = false;
  if (held_) SetLookDirty();
}

void Button::OnPointerExit(const PointerEvent&) {
  pointerLeft_ = true;
  if (held_) SetLookDirty();
}

void Button::OnPointerDown(const PointerEvent&) {
  pointerLeft_ = false;
  // A press that is refused leaves `held_` false, so the button does not darken even if it becomes
  // interactable under the finger.
  if (Change(held_, AcceptsClicks())) SetLookDirty();
}

void Button::OnPointerUp(const PointerEvent&) {
  if (Change(held_, false)) SetLookDirty();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (AcceptsClicks()) Click();
}

void Button::Affect(InheritedState& state) const {
  // A group that is switched off is usually fading away, and keeps its looks meanwhile.
  if (!interactable_) {
    state.tint = state.tint * disabledTint;
  } else if (IsPressed()) {
    state.tint = state.tint * pressedTint;
  }
}

void Button::OnDisable() {
  // Otherwise a button disabled in mid-press would still count as held when enabled again.
  held_ = false;
  UiComponent::OnDisable();
}

}  // namespace morvaine
