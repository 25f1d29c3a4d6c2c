#pragma once

#include "engine/graphics/triangle_list.h"

namespace morvaine {

/// Cuts away what lies outside `window` in x and y, interpolating every vertex attribute. Clipping
/// here rather than with a scissor lets masked graphics share draw calls with all others.
void ClipTriangles(TriangleList& list, const Rect& window);

}  // namespace morvaine
