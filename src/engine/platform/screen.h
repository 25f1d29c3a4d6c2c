#pragma once

#include "engine/math/vector.h"

/// The size in pixels of what the main camera draws to. The origin is bottom-left.
namespace morvaine::Screen {

Vec2Int Size();
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }

/// The size of the screen while there is no window.
inline constexpr Vec2Int kWithoutWindow{540, 960};

/// The window calls this when it opens or is resized, and sets `kWithoutWindow` when it closes.
void SetSize(Vec2Int pixels);

}  // namespace morvaine::Screen
