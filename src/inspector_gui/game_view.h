#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/gui/gui.h"
#include "engine/math/vector.h"
#include "utilities/interfaces.h"

namespace morvaine::krin {

/// Inspectors inside the running game.
namespace GameView {

/// Whether the pointer was over an inspector window in this frame or the last. Setting it to false
/// does nothing: it expires by itself.
bool MouseOverUI();
void SetMouseOverUI(bool over);
/// Forgets the frame in which the pointer was last over a window: for a restart of the clocks.
void ForgetMouseOverUI();

/// The screen, in pixels.
Vec2 Resolution();
int Width();
int Height();
float AspectRatio();

/// An editor's scene view would flash the text; the game shows nothing.
inline void ShowNotification(std::string_view /*text*/) {}

using WindowFunction = std::function<bool()>;

/// Hosts an inspector. Keep it between frames, and call `Render` from `OnGui`.
class Window {
 public:
  /// Scale 1 gives a window that can be dragged; any other, a magnified panel across the screen.
  explicit Window(float upscale = 1);

  bool UseWindow() const { return window_.scale == 1; }

  /// In screen pixels, y pointing down.
  const Rect& WindowRect() const { return window_.rect; }

  /// Makes the window small, and puts it back where it started. `Expand` gives a collapsed window
  /// back the size it had before, for when what it shows needs the room again.
  void Collapse();
  void Expand();
  /// Moves the window before it is first shown, or whenever the program wants it elsewhere.
  void Place(const Rect& rect) { window_.rect = rect; }

  /// Draws the inspector, or the pop-up that is open for `target`. An exception that it throws is
  /// logged. Afterwards `ef::globChanged` tells whether the user changed anything.
  void Render(IKRIN& target);
  void Render(IKRIN& target, std::string_view windowName);
  void Render(const void* target, const WindowFunction& doWindow, std::string_view windowName);

  /// One run of the window's content, for a `Gui::Record`.
  void DrawFunctionWrapper(const WindowFunction& doWindow);

 private:
  Gui::Window window_;
  std::optional<Vec2> sizeBeforeCollapse_;
};

}  // namespace GameView

/// Locking an inspector to its object is an editor's affair; these do nothing in the game.
namespace EditorView {
inline void RefocusIfLocked(const auto& /*current*/, const auto& /*target*/) {}
inline void Lock_UnlockClick(const auto& /*object*/) {}
}  // namespace EditorView

}  // namespace morvaine::krin
