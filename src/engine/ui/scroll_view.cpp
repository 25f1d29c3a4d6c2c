#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace morvaine {
namespace {

/// Per second: how quickly the velocity follows the pointer, the content springs back, and a fling
/// dies beyond the end.
constexpr float kVelocityResponse = 20;
constexpr float kSpringRate = 12;
constexpr float kBrakeRate = 30;
/// Slower and smaller movements are dropped, so that the view comes to a true rest.
constexpr float kRestSpeed = 4;
constexpr float kRestDistance = 0.25f;

/// The share of a gap that closes in `seconds`.
float Approach(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

/// A pull beyond the end, with a resistance that grows so that it never reaches `limit`.
Vec2 Resisted(Vec2 pull, Vec2 limit) {
  return pull * 0.5f / (1.0f + glm::abs(pull) * 0.5f / glm::max(limit, Vec2(1)));
}

}  // namespace

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!content) return;
  dragging_ = true;
  velocity_ = Vec2(0);
  lastPosition_ = content->AnchoredPosition();
  grabOffset_ = lastPosition_ - LocalPoint(event.pressPosition) * Axes();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_ || !content) return;
  const Vec2 wanted = grabOffset_ + LocalPoint(event.position) * Axes();
  const Vec2 overshoot = Overshoot(wanted);
  const Vec2 give =
      edges == Edges::Elastic ? Resisted(overshoot, GetRectTransform().Size()) : Vec2(0);
  content->SetAnchoredPosition(wanted - overshoot + give);
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnWheel(const PointerEvent& event) {
  if (dragging_ || !content) return;
  // A view that moves only sideways takes the ordinary wheel too.
  const Vec2 notches(-event.wheel.x + (vertical ? 0 : event.wheel.y), -event.wheel.y);
  const Vec2 wanted = content->AnchoredPosition() + notches * Axes() * wheelStep;
  velocity_ = Vec2(0);
  content->SetAnchoredPosition(wanted - Overshoot(wanted));
}

void ScrollView::OnLateFrame() {
  const float seconds = Time::UnscaledDelta();
  if (!content || seconds <= 0) return;
  if (!dragging_) return Coast(seconds);
  const Vec2 position = content->AnchoredPosition();
  const Vec2 moved = position - std::exchange(lastPosition_, position);
  velocity_ = Lerp(velocity_, moved / seconds, Approach(kVelocityResponse, seconds));
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = Vec2(0);
  UiComponent::OnDisable();
}

Vec2 ScrollView::LocalPoint(Vec2 screenPoint) const {
  const Canvas* canvas = GetObject().GetInParents<Canvas>();
  if (!canvas) return screenPoint;
  return Vec2(GetTransform().InverseTransformPoint(canvas->ScreenToWorld(screenPoint)));
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
  if (edges == Edges::Unrestricted) return Vec2(0);
  const Rect view = GetRectTransform().GetRect();
  // Content smaller than the view counts as filling it, so that it rests at its pivot's side.
  const Vec2 size = glm::max(content->Size() * Vec2(content->LocalScale()), view.Size());
  const Vec2 pivot = Vec2(content->LocalPosition()) + position - content->AnchoredPosition();
  const Vec2 min = pivot - size * content->Pivot();
  return (min - glm::min(glm::max(min, view.Max() - size), view.Min())) * Axes();
}

void ScrollView::Coast(float seconds) {
  velocity_ *= std::pow(inertia, seconds);
  Vec2 position = content->AnchoredPosition() + velocity_ * seconds;
  const Vec2 overshoot = Overshoot(position);
  for (int axis = 0; axis < 2; ++axis) {
    const float distance = std::abs(overshoot[axis]);
    if (distance > 1e-3f) {
      const bool springs = edges == Edges::Elastic && distance > kRestDistance;
      position[axis] -= overshoot[axis] * (springs ? Approach(kSpringRate, seconds) : 1);
      velocity_[axis] *= springs ? 1 - Approach(kBrakeRate, seconds) : 0;
    }
    if (std::abs(velocity_[axis]) < kRestSpeed) velocity_[axis] = 0;
  }
  content->SetAnchoredPosition(position);
}

}  // namespace morvaine
