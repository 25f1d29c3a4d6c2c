#pragma once

#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_component.h"

namespace morvaine {

/// Moves a child, the content, behind its own rectangle, by drag, wheel and inertia. It needs a
/// graphic to be hit and a `ClipMask` to hide the rest. To hear of its drags, put another
/// `IDragHandler` on the same object. Other code may move the content at any time.
class ScrollView final : public UiComponent, public IDragHandler, public IWheelHandler {
 public:
  /// What happens where the content ends.
  enum class Edges { Elastic, Clamped, Unrestricted };

  Ref<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  Edges edges = Edges::Elastic;
  /// The share of the velocity that is left after a second.
  float inertia = 0.135f;
  /// Canvas units for one notch.
  float wheelStep = 140;

  /// Of the content, in canvas units a second.
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity * Axes(); }
  bool IsDragging() const { return dragging_; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

 protected:
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  Vec2 Axes() const { return Vec2(horizontal, vertical); }
  Vec2 LocalPoint(Vec2 screenPoint) const;
  /// How far beyond its ends the content would be at this anchored position.
  Vec2 Overshoot(Vec2 position) const;
  void Coast(float seconds);

  Vec2 velocity_{0};
  Vec2 grabOffset_{0};    ///< From the pointer to the content, during a drag.
  Vec2 lastPosition_{0};  ///< Of the content in the previous frame of a drag.
  bool dragging_ = false;
};

}  // namespace morvaine
