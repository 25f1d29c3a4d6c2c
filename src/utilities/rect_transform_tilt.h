#pragma once

#include "engine/scene/camera.h"
#include "engine/ui/rect_transform.h"
#include "utilities/if_alive.h"

namespace morvaine::BwEngine {

/// Makes one UI element lean away from the pressing pointer, and sway when it moves.
class RectTransformTiltMgmt {
 public:
  /// Call once a frame. `speed` is in degrees a second, and four times that while the button is up.
  /// The pointer reaches `mouseEffectRadius` times the screen's shorter side; `dontTilt` ignores
  /// it. Without a camera, world units count as pixels.
  void UpdateTilt(RectTransform& rect, IfAlive<const Camera> camera, bool dontTilt = false,
                  float speed = 30, float mouseEffectRadius = 0.75f);

  /// Degrees about x and y.
  Vec2 Tilt() const { return tilt; }

 private:
  Vec2 tilt{0};
  Vec2 previousPos{0};
  bool posSet = false;
};

}  // namespace morvaine::BwEngine
