/*
 * Runs the UI's layout and pointer steps and answers what is hit or visible. Both kinds of
 * question carry an `InheritedState` from the canvas down to a rectangle, gathering tint, clip and
 * pointer settings on the way. Layout works through the queue in `UiState`, which rebuilding may
 * fill again.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_dispatcher.h"
#include "engine/ui/ui_state.h"

namespace morvaine::Ui {
namespace {

/// A change travels one level up or down the tree in each pass.
constexpr int kMaxLayoutPasses = 32;
constexpr float kFaintestVisibleAlpha = 0.02f;

// Searches in reverse drawing order: the last child first, and the object's own graphics only
// after all its children. A child is tested even where its parent does not cover the point.
Graphic* TopmostHit(const RectTransform& rect, const InheritedState& inherited, Vec2 point) {
  const InheritedState state = inherited.Entering(rect);
  const std::vector<RectTransform*>& children = rect.ChildRects();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (!(*child)->IsObjectActiveInHierarchy()) continue;
    if (Graphic* hit = TopmostHit(**child, state, point)) return hit;
  }
  for (UiComponent* component : rect.UiComponents()) {
    Graphic* graphic = component->AsGraphic();
    if (graphic && graphic->IsRaycastTarget() && rect.CoversWorldPoint(point) &&
        graphic->RayTest(point, state)) {
      return graphic;
    }
  }
  return nullptr;
}

// Recurses up to the canvas first, so that the states are applied from the top down.
InheritedState StateOf(const RectTransform& rect, const Canvas& canvas) {
  const bool isRoot = &rect.GetObject() == &canvas.GetObject() || !rect.ParentRect();
  return (isRoot ? canvas.RootState() : StateOf(*rect.ParentRect(), canvas)).Entering(rect);
}

std::optional<Rect> ShownArea(const RectTransform& rect, float alpha, bool maskable) {
  const Canvas* canvas = rect.GetObject().GetInParents<Canvas>();
  if (!rect.IsObjectActiveInHierarchy() || !canvas || !canvas->IsRunning()) return std::nullopt;
  const InheritedState state = StateOf(rect, *canvas);
  // A graphic that is not maskable ignores the masks' clip but is still limited by the canvas, and
  // still takes the inherited tint.
  const Rect area =
      rect.WorldBounds().Intersection(maskable ? state.clip : canvas->RootState().clip);
  // A tint alpha of 0.1 on a graphic with alpha 0.1 gives 0.01, which counts as invisible.
  if (area.IsEmpty() || state.tint.a * alpha < kFaintestVisibleAlpha) return std::nullopt;
  const float z = canvas->GetTransform().Position().z;
  return Rect::FromMinMax(canvas->WorldToScreen({area.Min(), z}),
                          canvas->WorldToScreen({area.Max(), z}));
}

}  // namespace

void DispatchPointerEvents() {
  static PointerDispatcher dispatcher;
  dispatcher.Update();
}

void UpdateLayout() {
  UiState& state = UiState::Get();
  for (Canvas* canvas : state.canvases) canvas->FitToScreen();
  for (int pass = 0; pass < kMaxLayoutPasses && !state.layoutQueue.empty(); ++pass) {
    // The queue is emptied before the walk, so rectangles queued by a rebuild wait for the next
    // pass instead of disturbing the loop. Whatever is left after the last pass stays queued for
    // the next call.
    for (const Ref<RectTransform>& rect : std::exchange(state.layoutQueue, {})) {
      // The rectangle may have been destroyed since it was queued.
      if (rect) rect->RebuildLayout();
    }
  }
}

Graphic* HitTest(Vec2 screenPoint) {
  // Sorts a copy, leaving the shared list in its order. The sort is stable and walked backwards,
  // so among equal sorting orders the later canvas in the list is asked first.
  std::vector<Canvas*> canvases = UiState::Get().canvases;
  std::ranges::stable_sort(canvases, {}, &Canvas::SortingOrder);
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    const InheritedState root = (*canvas)->RootState();
    const Vec2 point((*canvas)->ScreenToWorld(screenPoint));
    if (!root.clip.Contains(point)) continue;
    if (Graphic* hit = TopmostHit((*canvas)->GetRectTransform(), root, point)) return hit;
  }
  return nullptr;
}

std::optional<Rect> VisibleArea(const RectTransform& rect) { return ShownArea(rect, 1, true); }

bool IsVisible(const Graphic& graphic) {
  return graphic.IsRunning() &&
         ShownArea(graphic.GetRectTransform(), graphic.Alpha(), graphic.IsMaskable());
}

const Statistics& Stats() { return UiState::Get().statistics; }

}  // namespace morvaine::Ui
