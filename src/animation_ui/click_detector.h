#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_events.h"

namespace morvaine {

/// Gives a component clicks: a press and a release that are close in time and place, with the
/// pointer over it in between.
class ClickDetector : public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler {
 public:
  bool MouseOver() const { return _mouseOver; }
  bool MouseDown() const { return _mouseDown; }
  /// Of the latest press, in scaled time and screen pixels.
  double MouseDownTime() const { return _mouseDownTime; }
  Vec2 MouseDownPosition() const { return _mouseDownPosition; }
  /// Pressed, and not for too long yet.
  bool ClickPossible() const { return _mouseDown && HoldTime() < maxHoldForClick; }

  void OnPointerEnter(const PointerEvent&) override { _mouseOver = true; }
  void OnPointerExit(const PointerEvent&) override { _mouseOver = _mouseDown = false; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  Event<> OnClick;
  /// In seconds.
  float maxHoldForClick = 0.3f;
  float maxMousePositionPixOffsetForClick = 20;

 protected:
  /// Lets go of a press that has lasted too long, or from which `pointer` has strayed too far.
  void CancelHopelessPress(Vec2 pointer);

 private:
  float HoldTime() const;

  bool _mouseOver = false;
  bool _mouseDown = false;
  double _mouseDownTime = 0;
  Vec2 _mouseDownPosition{0};
};

}  // namespace morvaine
