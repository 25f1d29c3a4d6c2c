#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/gui/item.h"

/// The immediate-mode GUI: record, present, replay.
///
/// A window's body only records plain items (recorder.h). The presenter draws them and turns input
/// into actions, and each action is replayed in one more run of the body, in which only its item
/// fires. So a body that throws cannot unbalance the toolkit, and tests need no graphics.
///
/// Rectangles here are in screen pixels with y pointing down.
namespace morvaine::Gui {

/// The frame loop brackets the components' `OnGui` with these. They do no work, and the toolkit is
/// not started, until a window is shown. Without `draw` the windows take input as ever, but nothing
/// reaches the screen: the frame is not going to be shown.
void BeginPass();
void EndPass(bool draw = true);

/// What a window keeps between frames. Its address is its identity.
struct Window {
  std::string title{};
  Rect rect{};  ///< Follows the user's dragging, and grows with the content while there is room.
  float scale = 1;
  float maxWidth = 0;  ///< Limits resizing; 0: only the screen does.

  /// A panel has no title bar, stays where it is put, and is as high as its content.
  bool panel = false;

  bool resizedByUser = false;  ///< From then on the window keeps its height.
  std::string tooltip{};       ///< Of the item under the pointer, when last shown.
};

/// Shows a window for this frame. `body` runs once quietly, then once for each action of the user.
/// Outside the GUI pass only the quiet run takes place.
void Show(Window& window, const std::function<void()>& body);

struct VisibleItem {
  ItemKind kind = ItemKind::Label;
  std::string label;
  std::string tooltip;
  Rect rect;  ///< The part of the item that is in view.
};

/// The items that the latest GUI pass put on the screen, in drawing order.
std::vector<VisibleItem> VisibleItems();

}  // namespace morvaine::Gui
