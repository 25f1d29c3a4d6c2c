/*
 * Arranges children in a row or a column. Fixed lengths and gaps are added up first, the room left
 * over is shared out by weight, and the block is aligned before the items are placed one after
 * another. Vectors are indexed by axis, `along_` for the stack's direction and `1 - along_` for
 * the other, so the same sums serve both.
 */
#include "engine/ui/layout/stack_layout.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace morvaine {
namespace {

float WeightOf(const RectTransform& child) {
  const auto* item = child.GetObject().Get<LayoutItem>();
  return item ? std::max(item->Weight(), 0.0f) : 0;
}

}  // namespace

void StackLayout::SetSpacing(float spacing) {
  if (Change(spacing_, spacing)) SetLayoutDirty();
}

void StackLayout::SetStretch(bool stretch) {
  if (Change(stretch_, stretch)) SetLayoutDirty();
}

std::optional<Vec2> StackLayout::PreferredSize(float /*maxWidth*/) const {
  return FixedSize(Items()) + Padding().Total();
}

Vec2 StackLayout::FixedSize(const std::vector<RectTransform*>& items) const {
  const int across = 1 - along_;
  Vec2 size(0);
  for (const RectTransform* item : items) {
    if (item != items.front()) size[along_] += spacing_;
    // A weighted item adds no length here, but still counts for a gap and for the thickness.
    if (WeightOf(*item) == 0) size[along_] += item->Size()[along_];
    size[across] = std::max(size[across], item->Size()[across]);
  }
  return size;
}

void StackLayout::ApplyLayout() {
  const std::vector<RectTransform*> items = Items();
  const Rect inner = InnerArea();
  const int across = 1 - along_;
  float totalWeight = 0;
  for (const RectTransform* item : items) totalWeight += WeightOf(*item);

  Vec2 blockSize = FixedSize(items);
  const float spare = totalWeight > 0 ? std::max(0.0f, (inner.Size() - blockSize)[along_]) : 0;
  blockSize[along_] += spare;
  const Rect block = AlignWithin(inner, blockSize, Alignment());

  float used = 0;
  for (RectTransform* item : items) {
    Vec2 size = item->Size();
    // With 300 spare, weights of 1 and 2 get 100 and 200.
    if (const float weight = WeightOf(*item); weight > 0)
      size[along_] = spare * weight / totalWeight;
    if (stretch_) size[across] = inner.Size()[across];
    // Only the position across the stack is kept from this; the one along it is replaced below.
    Rect place = AlignWithin(inner, size, Alignment());
    if (along_ == static_cast<int>(Axis::Horizontal)) {
      place.x = block.x + used;
    } else {
      place.y = block.Max().y - used - size.y;
    }
    Place(*item, place);
    used += size[along_] + spacing_;
  }
}

}  // namespace morvaine
