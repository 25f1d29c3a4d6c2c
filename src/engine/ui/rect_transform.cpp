/*
 * Works out a rectangle and a local position from anchors, pivot, anchored position and size
 * delta. The setters store their values and end in Refresh, which recomputes both and passes a
 * changed rectangle on to child rectangles and components. SetLocalPosition runs the other way,
 * from position back to placement. Layout is deferred: SetLayoutDirty queues the rectangle once,
 * until RebuildLayout lowers the flag.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_component.h"
#include "engine/ui/ui_state.h"

namespace morvaine {

RectTransform& RectTransform::Of(const SceneObject& object) {
  auto* rect = dynamic_cast<RectTransform*>(&object.GetTransform());
  if (!rect) throw std::logic_error(object.Path() + " has no rect transform");
  return *rect;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  Refresh();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  anchoredPosition_ = position;
  Refresh();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  sizeDelta_ = sizeDelta;
  Refresh();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // The inverse of OffsetMin and OffsetMax: offsets (10, 10) and (-10, -10) with a centred pivot
  // give a size delta of (-20, -20) and an anchored position of (0, 0).
  sizeDelta_ = max - min;
  anchoredPosition_ = min + sizeDelta_ * pivot_;
  Refresh();
}

void RectTransform::SetSize(Vec2 size) {
  // Solves the size formula in Refresh for the delta: in a parent 200 wide with anchors 0 and 1, a
  // size of 150 needs a delta of -50.
  SetSizeDelta(size - ParentArea().Size() * (anchorMax_ - anchorMin_));
}

Rect RectTransform::WorldBounds() const {
  const Mat4& matrix = LocalToWorld();
  const Vec2 center(TransformPoint(Vec3(rect_.Center(), 0)));
  // The first two matrix columns are the local axes in world space, so half the sum of their
  // absolute spans bounds all four corners, however the rectangle is turned.
  const Vec2 extents =
      (glm::abs(Vec2(matrix[0]) * rect_.width) + glm::abs(Vec2(matrix[1]) * rect_.height)) * 0.5f;
  return Rect::FromMinMax(center - extents, center + extents);
}

bool RectTransform::CoversWorldPoint(Vec2 point) const {
  const Mat4& matrix = LocalToWorld();
  const glm::mat2 axes{Vec2(matrix[0]), Vec2(matrix[1])};
  // A rectangle seen edge-on or scaled to nothing has no inverse and covers no point.
  if (glm::determinant(axes) == 0) return false;
  return rect_.Contains(glm::inverse(axes) * (point - Vec2(matrix[3])));
}

void RectTransform::SetLocalPosition(const Vec3& position) {
  // Without this the next Refresh would move the rectangle back to its old placement.
  anchoredPosition_ = Vec2(position) - AnchorPoint();
  Transform::SetLocalPosition(position);
}

const std::vector<RectTransform*>& RectTransform::ChildRects() const {
  if (std::exchange(childRectsAreStale_, false)) {
    childRects_.clear();
    for (Transform* child : Children()) {
      if (auto* rect = dynamic_cast<RectTransform*>(child)) childRects_.push_back(rect);
    }
  }
  return childRects_;
}

void RectTransform::SetLayoutDirty() {
  if (layoutDirty_ || std::ranges::none_of(uiComponents_, &UiComponent::ControlsLayout)) return;
  layoutDirty_ = true;
  UiState::Get().layoutQueue.emplace_back(this);
}

void RectTransform::RebuildLayout() {
  // Lowered before the components run, so that a change they cause can queue the rectangle again.
  layoutDirty_ = false;
  ++UiState::Get().statistics.layoutRebuilds;
  // Loops over a copy, so the loop stays valid if ApplyLayout changes the component list.
  for (UiComponent* component : std::vector(uiComponents_)) component->ApplyLayout();
}

std::unique_ptr<Transform> RectTransform::NewChildTransform() const {
  return std::make_unique<RectTransform>();
}

void RectTransform::OnParentChanged() {
  parentRect_ = dynamic_cast<RectTransform*>(Parent());
  Refresh();
}

void RectTransform::OnChildrenChanged() {
  childRectsAreStale_ = true;
  SetLayoutDirty();
  UiState::NoteChange();
}

void RectTransform::OnMoved() { UiState::NoteChange(); }

Vec2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentArea();
  return parent.Min() + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::Refresh() {
  const Vec3 position(AnchorPoint() + anchoredPosition_, LocalPosition().z);
  // Calls the base version, because the override would write the anchored position again. It comes
  // before the early return below, since a move can leave the size as it was.
  if (position != LocalPosition()) Transform::SetLocalPosition(position);

  const Vec2 size = ParentArea().Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  const Rect rect{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
  // Children derive their placement from this rectangle alone, so an equal one ends the recursion
  // here.
  if (rect == rect_) return;
  rect_ = rect;
  for (RectTransform* child : ChildRects()) child->Refresh();
  for (UiComponent* component : uiComponents_) component->OnRectChanged();
  SetLayoutDirty();
  if (parentRect_) parentRect_->SetLayoutDirty();
  UiState::NoteChange();
}

}  // namespace morvaine
