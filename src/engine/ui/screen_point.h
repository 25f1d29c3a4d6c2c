#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace morvaine {

class Camera;
class RectTransform;

/// The point of the rectangle that shows at a screen point, in the rectangle's local space (the
/// pivot at the origin; `GetRect` gives the corners). Seen through `camera` it is where the ray
/// through the point meets the rectangle's plane, which suits a canvas in the world as well as one
/// on the screen; without a camera the screen maps straight onto the rectangle's canvas, as a
/// screen overlay does. Empty when the ray runs along the plane or meets it behind the camera.
std::optional<Vec2> ScreenPointToLocalPoint(const RectTransform& rect, Vec2 screenPoint,
                                            const Camera* camera);

}  // namespace morvaine
