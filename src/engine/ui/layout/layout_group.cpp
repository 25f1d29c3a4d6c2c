/*
 * Holds what layout groups share, choosing the children to arrange and putting each in its place,
 * and marks the group's or the parent's layout dirty when a setting changes.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/scene/scene_object.h"

namespace morvaine {

void LayoutItem::SetWeight(float weight) {
  if (Change(weight_, weight)) SetParentDirty();
}

void LayoutItem::SetIgnored(bool ignored) {
  if (Change(ignored_, ignored)) SetParentDirty();
}

void LayoutItem::SetParentDirty() {
  if (RectTransform* parent = GetRectTransform().ParentRect()) parent->SetLayoutDirty();
}

void LayoutGroup::SetPadding(const Margins& padding) {
  if (Change(padding_, padding)) SetLayoutDirty();
}

void LayoutGroup::SetAlignment(Align alignment) {
  if (Change(alignment_, alignment)) SetLayoutDirty();
}

std::vector<RectTransform*> LayoutGroup::Items() const {
  std::vector<RectTransform*> items = GetRectTransform().ChildRects();
  std::erase_if(items, [](const RectTransform* child) {
    const auto* item = child->GetObject().Get<LayoutItem>();
    return !child->GetObject().IsActiveSelf() || (item && item->IsIgnored());
  });
  return items;
}

void LayoutGroup::Place(RectTransform& child, const Rect& place) const {
  const Rect& own = GetRectTransform().GetRect();
  const Vec2 topLeft(own.x, own.Max().y);
  child.SetAnchors({0, 1}, {0, 1});
  child.SetSizeDelta(place.Size());
  // The position runs from the parent's top-left corner to the child's pivot: a place 10 from the
  // left and 40 wide, with a pivot of 0.5, gives x = 30. Below the top edge, y is negative.
  child.SetAnchoredPosition(place.Min() + place.Size() * child.Pivot() - topLeft);
}

}  // namespace morvaine
