#pragma once

#include <vector>

#include "engine/math/geometry.h"
#include "engine/scene/transform.h"

namespace morvaine {

class UiComponent;

/// A rectangle placed relative to its parent's. The anchors are two points of the parent, as
/// fractions of its size; the rectangle is the box between them, grown by `SizeDelta` and moved by
/// `AnchoredPosition`. It turns and scales about its pivot, which is its local origin.
///
/// A new one is 100 units square, at its parent's centre. Every change shows at once in `GetRect`
/// and in the positions, of children too; only layout components wait for `Ui::UpdateLayout`.
class RectTransform final : public Transform {
 public:
  /// The object's transform. Throws, naming the object, when that is of another kind.
  static RectTransform& Of(const SceneObject& object);
  static RectTransform& Of(const Component& component) { return Of(component.GetObject()); }

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  /// Keeps the anchored position and the size delta, so the rectangle moves with its anchors.
  void SetAnchors(Vec2 min, Vec2 max);

  /// As a fraction of the rectangle's own size.
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);

  /// From the anchors (the point between them that matches the pivot) to the pivot.
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 position);

  /// How much larger the rectangle is than the box between its anchors.
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 sizeDelta);

  /// From the lower anchor to the bottom-left corner, and from the upper one to the top-right.
  Vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
  void SetOffsets(Vec2 min, Vec2 max);

  Vec2 Size() const { return rect_.Size(); }
  /// Whatever the anchors are.
  void SetSize(Vec2 size);

  /// In local space.
  const Rect& GetRect() const { return rect_; }
  /// The box around the four corners, in world x and y.
  Rect WorldBounds() const;
  /// Whether the rectangle, seen along z, covers the point.
  bool CoversWorldPoint(Vec2 point) const;

  /// Moves the anchored position to match.
  void SetLocalPosition(const Vec3& position) override;

  /// Null when the parent is missing or a plain transform.
  RectTransform* ParentRect() const { return parentRect_; }
  /// In sibling order, without the plain transforms. Holds until the children change.
  const std::vector<RectTransform*>& ChildRects() const;
  /// The object's running UI components.
  const std::vector<UiComponent*>& UiComponents() const { return uiComponents_; }

  /// Has the object's layout components run in the next `Ui::UpdateLayout`. A change of size or of
  /// children does this by itself.
  void SetLayoutDirty();
  /// Runs them now.
  void RebuildLayout();

 protected:
  std::unique_ptr<Transform> NewChildTransform() const override;
  void OnParentChanged() override;
  void OnChildrenChanged() override;
  void OnMoved() override;

 private:
  friend class UiComponent;

  Rect ParentArea() const { return parentRect_ ? parentRect_->rect_ : Rect{}; }
  Vec2 AnchorPoint() const;
  /// Derives the rectangle and the local position from the placement.
  void Refresh();

  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 anchoredPosition_{0};
  Vec2 sizeDelta_{100};
  Rect rect_{-50, -50, 100, 100};

  RectTransform* parentRect_ = nullptr;
  mutable std::vector<RectTransform*> childRects_;
  mutable bool childRectsAreStale_ = false;
  std::vector<UiComponent*> uiComponents_;
  bool layoutDirty_ = false;
};

}  // namespace morvaine
