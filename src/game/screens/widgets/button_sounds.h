#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "game/model/sound_effects.h"

namespace morvaine {

/// Gives a button its press, release and leave sounds. What a click does is the button's own
/// affair.
class MorvaineButton : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerExitHandler {
 public:
  static bool IsAnyPressed() { return IsAlive(pressedButton); }

  bool Interactable() const { return button && button->IsInteractable(); }
  /// Also dims `toFade`.
  void SetInteractable(bool interactable);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

  Ref<Button> button;  ///< Optional.
  std::vector<Ref<Graphic>> toFade;
  bool playOnDown = true;
  bool playOnLeave = true;

 protected:
  virtual SoundEffects ReleaseSound() const { return SoundEffects::Click; }

 private:
  bool IsMuted() const { return button && !button->IsInteractable(); }
  /// True when this was the pressed button, which it then no longer is.
  bool EndPress();

  static inline Ref<MorvaineButton> pressedButton;
};

/// A button that is released with a sound of its own.
class MorvaineButtonSpecial final : public MorvaineButton {
 public:
  explicit MorvaineButtonSpecial(SoundEffects effect) : onClickEffect(effect) {}

  SoundEffects onClickEffect;

 private:
  SoundEffects ReleaseSound() const override { return onClickEffect; }
};

}  // namespace morvaine
