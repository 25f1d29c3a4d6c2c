#pragma once

// A component receives pointer events by implementing these interfaces. An event goes to the hit
// graphic's object or, failing that, to the nearest object above it that has a running handler, and
// there to every such handler. Only the primary button presses.

#include "engine/core/object.h"
#include "engine/math/vector.h"

namespace morvaine {

class Graphic;

/// Positions are screen pixels, y up.
struct PointerEvent {
  Vec2 position{0};
  Vec2 delta{0};  ///< Since the last frame.
  Vec2 pressPosition{0};
  Vec2 wheel{0};
  Ref<Graphic> hit;       ///< What is under the pointer now.
  bool dragging = false;  ///< An `IDragHandler` has taken this press.
};

/// Every object from the hit one up to the root is entered and left, not only the nearest.
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
  /// While false, presses go on as if this were no handler.
  virtual bool WantsPresses() const { return true; }
};

/// Goes to the object that took the press, wherever the pointer is by then; early, with `dragging`
/// set, when another object begins to drag.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A press and a release on the same object, with no drag between them. Follows the up event.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// A drag begins once the pressed pointer has moved a few pixels.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  /// In each frame in which the pointer moved.
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class IWheelHandler {
 public:
  virtual ~IWheelHandler() = default;
  virtual void OnWheel(const PointerEvent& event) = 0;
};

}  // namespace morvaine
