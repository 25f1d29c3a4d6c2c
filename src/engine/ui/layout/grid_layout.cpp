/*
 * Lays children out as a grid of equal cells and reports the size that such a grid wants. `Shape`
 * turns a count and a width into columns and rows, and `SizeOf` turns those into a block.
 * Measuring and placing share both, so they follow the same rules.
 */
#include "engine/ui/layout/grid_layout.h"

#include <algorithm>

namespace morvaine {

void GridLayout::SetCellSize(Vec2 size) {
  if (Change(cellSize_, size)) SetLayoutDirty();
}

void GridLayout::SetSpacing(Vec2 spacing) {
  if (Change(spacing_, spacing)) SetLayoutDirty();
}

void GridLayout::SetColumnCount(int columns) {
  if (Change(columnCount_, columns)) SetLayoutDirty();
}

std::optional<Vec2> GridLayout::PreferredSize(float maxWidth) const {
  return SizeOf(Shape(static_cast<int>(Items().size()), maxWidth)) + Padding().Total();
}

void GridLayout::ApplyLayout() {
  const std::vector<RectTransform*> items = Items();
  const int count = static_cast<int>(items.size());
  const Vec2Int shape = Shape(count, GetRectTransform().Size().x);
  const Rect block = AlignWithin(InnerArea(), SizeOf(shape), Alignment());
  const Vec2 step = cellSize_ + spacing_;
  for (int i = 0; i < count; ++i) {
    const Vec2 offset = Vec2(i % shape.x, i / shape.x) * step;
    Place(*items[i],
          {block.x + offset.x, block.Max().y - offset.y - cellSize_.y, cellSize_.x, cellSize_.y});
  }
}

Vec2Int GridLayout::Shape(int count, float width) const {
  if (count == 0) return {0, 0};
  // Three columns have only two gaps, so one spacing is added to the room: a width of 320 with
  // cells of 100 and gaps of 10 gives 330.01 / 110, so 3. The 1e-2 absorbs rounding.
  const float room = width - Padding().Total().x + spacing_.x + 1e-2f;
  const int wanted =
      columnCount_ > 0 ? columnCount_ : FloorToInt(room / (cellSize_.x + spacing_.x));
  const int columns = std::clamp(wanted, 1, count);
  // Rounds up: 7 items in 3 columns take (7 + 2) / 3 = 3 rows.
  return {columns, (count + columns - 1) / columns};
}

Vec2 GridLayout::SizeOf(Vec2Int shape) const {
  return glm::max(Vec2(shape) * (cellSize_ + spacing_) - spacing_, Vec2(0));
}

}  // namespace morvaine
