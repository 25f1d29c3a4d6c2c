#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/geometry.h"

namespace morvaine {

class Graphic;
class RectTransform;

/// The UI's steps of a frame, and questions about what is on the screen. Points are screen pixels.
namespace Ui {

/// After input: sends the events of pointer_events.h. While the immediate-mode GUI has the pointer,
/// it is over nothing.
void DispatchPointerEvents();
/// Before drawing: fits the canvases to the screen and runs the layouts that are dirty.
void UpdateLayout();

/// The topmost graphic that the pointer would hit there, or null.
Graphic* HitTest(Vec2 screenPoint);

/// The box around what the masks and the canvas leave of a rectangle. None when that is nothing, or
/// when the object is inactive, faded out by a group or on no canvas. Others may still cover it.
std::optional<Rect> VisibleArea(const RectTransform& rect);
/// Whether the graphic runs, is not transparent and has a visible area.
bool IsVisible(const Graphic& graphic);

/// Counted since start-up. A frame in which nothing changed adds to none.
struct Statistics {
  std::uint64_t layoutRebuilds = 0;
  std::uint64_t meshRebuilds = 0;
  std::uint64_t batchRebuilds = 0;

  bool operator==(const Statistics&) const = default;
};
const Statistics& Stats();

}  // namespace Ui
}  // namespace morvaine
