/*
 * Hosts an inspector in the running game, either as a draggable window or as a panel across the
 * screen. `Window::Render` sets the inspection target, fits the rectangle to the screen and lets
 * `Gui::Show` run the content through `DrawFunctionWrapper`, which draws the open pop-up or else
 * the content, then the tooltip footer. Changes travel back through the shared `ef::globChanged`.
 * Last, the pointer is tested against the window, and the frame number kept from that test is what
 * `MouseOverUI` answers from.
 */
#include "inspector_gui/game_view.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/gui/recorder.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "inspector_gui/collections/list_owner.h"
#include "inspector_gui/full_window_service.h"
#include "inspector_gui/labels.h"
#include "inspector_gui/lazy_localization.h"
#include "utilities/display_name.h"

namespace morvaine::krin::GameView {
namespace {

/// The frame in which the pointer was last seen over an inspector.
std::optional<int32_t> mouseOverUi;

/// One run of an inspector, which starts from a clean state and leaves one however it ends.
class DrawingScope {
 public:
  DrawingScope() {
    ResetDrawingState();
    SetPaintingGameViewUI(true);
  }
  DrawingScope(const DrawingScope&) = delete;
  DrawingScope& operator=(const DrawingScope&) = delete;
  ~DrawingScope() {
    ResetDrawingState();
    SetPaintingGameViewUI(false);
  }
};

}  // namespace

// A pointer seen in frame 10 gives true in frames 10 and 11 and false from frame 12, so code that
// runs before this frame's windows are drawn can still rely on the last frame.
bool MouseOverUI() { return mouseOverUi && Time::FrameCount() - 1 <= *mouseOverUi; }
void ForgetMouseOverUI() { mouseOverUi.reset(); }

void SetMouseOverUI(bool over) {
  if (over) mouseOverUi = Time::FrameCount();
}

Vec2 Resolution() { return Screen::Size(); }
int Width() { return Screen::Width(); }
int Height() { return Screen::Height(); }
float AspectRatio() { return Resolution().x / Resolution().y; }

// Scale 2 gives a rectangle of 700 by 800 and a maximum width of 720, but `Render` then stretches
// the panel over the screen.
Window::Window(float upscale)
    : window_{.rect = {20, 50, 350 * upscale, 400 * upscale},
              .scale = upscale,
              .maxWidth = 360 * upscale,
              .panel = upscale != 1} {}

void Window::Collapse() {
  // Only the first collapse stores the size; a second one would otherwise store the small size and
  // `Expand` could not bring the old one back.
  if (!sizeBeforeCollapse_) sizeBeforeCollapse_ = window_.rect.Size();
  window_.rect = {20, 50, 250, 350};
}

void Window::Expand() {
  if (!sizeBeforeCollapse_) return;
  // The larger value wins on each axis, so a window that was enlarged while collapsed does not
  // shrink here.
  window_.rect.width = std::max(window_.rect.width, sizeBeforeCollapse_->x);
  window_.rect.height = std::max(window_.rect.height, sizeBeforeCollapse_->y);
  sizeBeforeCollapse_.reset();
}

void Window::Render(IKRIN& target) { Render(target, GetNameForInspector(target)); }

void Window::Render(IKRIN& target, std::string_view windowName) {
  Render(
      &target,
      [&target] {
        const ListOwner::Scope owner(target);
        return target.Inspect();
      },
      windowName);
}

void Window::Render(const void* target, const WindowFunction& doWindow,
                    std::string_view windowName) {
  ef::ResetInspectionTarget(target);
  window_.title = windowName;
  Rect& rect = window_.rect;
  if (UseWindow()) {
    // The top left corner stays at least 10 pixels inside the right and bottom edges, so that the
    // window can still be reached after the screen gets smaller.
    rect.x = Clamp<float>(rect.x, 0, Width() - 10);
    rect.y = Clamp<float>(rect.y, 0, Height() - 10);
  } else {
    rect = Rect::FromMinMax({40, 20}, Resolution());
  }

  bool changed = false;
  Gui::Show(window_, [&] {
    DrawFunctionWrapper(doWindow);
    // Each run of the content clears `ef::globChanged`, so the results are gathered outside it; a
    // later run without a change cannot hide an earlier one.
    changed |= ef::globChanged;
  });
  ef::globChanged = changed;

  const Vec2 pointer = Input::PointerPosition();
  // The pointer's y points up and the rectangle's down: on a screen 1080 high, y 1000 becomes 80.
  // A panel counts as under the pointer wherever that is.
  SetMouseOverUI(!UseWindow() || rect.Contains({pointer.x, Height() - pointer.y}));
}

void Window::DrawFunctionWrapper(const WindowFunction& doWindow) {
  const DrawingScope scope;
  ef::globChanged = false;
  Log::Guard([&] {
    if (!FullWindowService::ShowingPopup()) doWindow();
  });

  // The content may have stopped halfway with an exception, so its drawing state must not leak
  // into the footer.
  ResetDrawingState();
  Gui::BeginFooter();
  const std::string& tooltip = window_.tooltip;
  writeHint(tooltip.empty() ? "" : LazyLocalization::GetText(Msg::ToolTip) + ":" + tooltip);
}

}  // namespace morvaine::krin::GameView
