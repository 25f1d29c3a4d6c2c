/*
 * Turns pointer events into clicks: a press records its time and place, and the release is
 * measured against both.
 */
#include "animation_ui/click_detector.h"

#include "engine/core/time.h"

namespace morvaine {

void ClickDetector::OnPointerDown(const PointerEvent& event) {
  _mouseDown = true;
  _mouseDownTime = Time::Now();
  _mouseDownPosition = event.position;
}

void ClickDetector::OnPointerUp(const PointerEvent& event) {
  // A drag releases the press early, before the pointer is far away.
  const bool clicked =
      ClickPossible() && !event.dragging &&
      glm::distance(event.position, _mouseDownPosition) < maxMousePositionPixOffsetForClick;
  // Comes after the test, which reads `_mouseDown`, and before the event, so that a handler
  // already finds the button released.
  _mouseDown = false;
  if (clicked) OnClick.Invoke();
}

void ClickDetector::CancelHopelessPress(Vec2 pointer) {
  if (HoldTime() > maxHoldForClick ||
      glm::distance(pointer, _mouseDownPosition) > maxMousePositionPixOffsetForClick) {
    _mouseDown = false;
  }
}

float ClickDetector::HoldTime() const { return static_cast<float>(Time::Now() - _mouseDownTime); }

}  // namespace morvaine
