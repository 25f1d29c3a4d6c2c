/*
 * Moves a label towards a target position and destroys its object when `duration` drops below zero
 * or the object is disabled.
 */
#include "game/screens/widgets/flying_text_controller.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace morvaine {

void FlyingTextController::Play(std::string text, Vec2 initialOffset, Vec2 targetOffset,
                                const Color& color) {
  _text->SetText(std::move(text));
  _text->SetColor(color);
  _rectTransform->SetAnchoredPosition(initialOffset);
  _targetPosition = targetOffset;
}

void FlyingTextController::OnFrame() {
  // A frame of 0.02 s covers a tenth of the remaining distance, and frames of 0.1 s or longer
  // cover half.
  const float portion = std::min(Time::Delta() * 5, 0.5f);
  _rectTransform->SetAnchoredPosition(
      Lerp(_rectTransform->AnchoredPosition(), _targetPosition, portion));
  duration -= Time::Delta();
  if (duration < 0) Destroy(GetObject());
}

void FlyingTextController::OnDisable() { Destroy(GetObject()); }

}  // namespace morvaine
