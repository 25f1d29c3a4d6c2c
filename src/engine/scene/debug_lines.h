#pragma once

#include "engine/math/color.h"

/// World-space lines that the main camera draws over the scene.
namespace morvaine::DebugLines {

/// Shown in this frame and for `seconds` of unscaled time after it.
void Add(const Vec3& from, const Vec3& to, const Color& color = Color::White(), float seconds = 0);

/// Draws the lines that have not run out. The main camera calls this.
void Draw();

}  // namespace morvaine::DebugLines
