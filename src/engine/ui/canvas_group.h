#pragma once

#include "engine/ui/ui_component.h"

namespace morvaine {

/// Fades, disables or lets the pointer through an object and all below it. Groups combine.
class CanvasGroup final : public UiComponent {
 public:
  float Alpha() const { return alpha_; }
  /// Clamped to 0..1. Fading rebuilds no mesh.
  void SetAlpha(float alpha) {
    if (Change(alpha_, Clamp01(alpha))) SetLookDirty();
  }

  /// Whether the buttons in the group work.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) {
    if (Change(interactable_, interactable)) SetLookDirty();
  }

  /// Whether the graphics in the group stop the pointer; they do so even at alpha 0.
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) {
    if (Change(blocksRaycasts_, blocks)) SetLookDirty();
  }

 protected:
  void Affect(InheritedState& state) const override {
    state.tint.a *= alpha_;
    state.takesPointer &= blocksRaycasts_;
  }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace morvaine
