#pragma once

#include "engine/math/vector.h"

/// The size in pixels of what the main camera draws to. The origin is bottom-left.
namespace morvaine::Screen {

Vec2Int Size();
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }

/// The window calls this when it opens or is resized. Without one the screen is 540 by 960.
void SetSize(Vec2Int pixels);

}  // namespace morvaine::Screen
