#pragma once

#include "engine/scene/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/widgets/button_sounds.h"
#include "utilities/rect_transform_tilt.h"

namespace morvaine {

/// One frame of a card's leaning away from the pointer. Cards hold still under a pressed button.
inline void TiltCard(BwEngine::RectTransformTiltMgmt& tilt, const Ref<RectTransform>& card) {
  if (card) tilt.UpdateTilt(*card, Camera::Main(), MorvaineButton::IsAnyPressed());
}

}  // namespace morvaine
