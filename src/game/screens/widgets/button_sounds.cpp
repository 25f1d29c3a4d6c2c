/*
 * Plays sounds for pointer events and tracks the one pressed button in a static reference shared
 * by every instance. A press records the button; a release or an exit claims that record through
 * EndPress, so a release after the pointer has left stays silent.
 */
#include "game/screens/widgets/button_sounds.h"

#include "game/presentation/audio_manager.h"
#include "utilities/bw_engine/ui.h"

namespace morvaine {

void MorvaineButton::SetInteractable(bool interactable) {
  BwEngine::TrySetAlpha(toFade, interactable ? 1 : 0.1f);
  if (button) button->SetInteractable(interactable);
}

bool MorvaineButton::EndPress() {
  if (IsMuted() || pressedButton.Get() != this) return false;
  pressedButton = nullptr;
  return true;
}

void MorvaineButton::OnPointerDown(const PointerEvent& /*event*/) {
  if (IsMuted()) return;
  pressedButton = this;
  if (playOnDown) AudioSourceExtensions::Play(SoundEffects::MouseDown);
}

void MorvaineButton::OnPointerUp(const PointerEvent& event) {
  if (!event.dragging && EndPress()) AudioSourceExtensions::Play(ReleaseSound());
}

void MorvaineButton::OnPointerExit(const PointerEvent& /*event*/) {
  // EndPress comes first so that leaving ends the press even when `playOnLeave` is off.
  if (EndPress() && playOnLeave) AudioSourceExtensions::Play(SoundEffects::SoftWoosh);
}

}  // namespace morvaine
