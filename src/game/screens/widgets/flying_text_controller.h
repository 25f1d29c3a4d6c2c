#pragma once

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/presentation/behaviour_base.h"

namespace morvaine {

/// A text that glides to a place, and destroys its object when its time is up or it is disabled.
class FlyingTextController final : public MorvaineBehaviourBase {
 public:
  /// The offsets are anchored positions.
  void Play(std::string text, Vec2 initialOffset, Vec2 targetOffset, const Color& color);

  Ref<RectTransform> _rectTransform;
  Ref<Label> _text;
  float duration = 2;  ///< Seconds left.

 private:
  void OnFrame() override;
  void OnDisable() override;

  Vec2 _targetPosition;
};

}  // namespace morvaine
