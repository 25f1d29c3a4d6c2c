/*
 * Fades a panel in once a blurred picture is ready to sit behind it. Enabling zeroes the alpha and
 * requests a blur update; its callback installs the texture and sets `backgroundBaked`, which
 * OnFrame waits for before raising the alpha. Setting `hidePlease` makes OnFrame lower it again
 * and deactivate the object at zero.
 */
#include "game/screens/widgets/blur_then_show.h"

#include "animation_ui/lerp_utils.h"
#include "animation_ui/screen_blur_controller.h"
#include "game/screens/shell/ui_manager.h"

namespace morvaine {

void MorvaineBlurThenShow::TakePointer() const {
  canvas->SetInteractable(true);
  background->SetRaycastTarget(true);
}

void MorvaineBlurThenShow::FadeAway() {
  hidePlease = true;
  // The panel keeps catching the pointer while it fades out.
  TakePointer();
}

bool MorvaineBlurThenShow::TryFadeIn() {
  SetObjectActive(true);
  TakePointer();
  hidePlease = false;
  return true;
}

void MorvaineBlurThenShow::OnEnable() {
  TryFadeIn();
  activeInstance = this;
  backgroundBaked = false;
  canvas->SetAlpha(0);
  background->SetEnabled(false);
  UiManager().screenBlur->RequestUpdate(
      MorvaineUiSetDirty, [self = Ref<MorvaineBlurThenShow>(this)] {
        // The panel may be gone by the time the update arrives.
        if (!self) return;
        self->background->SetEnabled(true);
        self->background->SetTexture(UiManager().screenBlur->CurrentTexture());
        self->backgroundBaked = true;
      });
  MorvaineUiSetDirty();
}

void MorvaineBlurThenShow::OnFrame() {
  constexpr float kFadeSpeed = 10;
  LerpUtils::IsLerpingAlphaBySpeed(canvas, backgroundBaked && !hidePlease ? 1 : 0, kFadeSpeed);
  if (hidePlease && canvas->Alpha() == 0) SetObjectActive(false);
}

void MorvaineBlurThenShow::OnDisable() {
  activeInstance = nullptr;
  MorvaineUiSetDirty();
}

}  // namespace morvaine
