#pragma once

#include "engine/ui/layout/layout_group.h"

namespace morvaine {

/// Gives the children cells of one size, row by row from the top-left.
class GridLayout final : public LayoutGroup {
 public:
  GridLayout() { SetAlignment(Align::Top); }

  Vec2 CellSize() const { return cellSize_; }
  void SetCellSize(Vec2 size);
  Vec2 Spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing);
  /// Zero, the default, is as many as fit.
  void SetColumnCount(int columns);

  std::optional<Vec2> PreferredSize(float maxWidth) const override;

 protected:
  void ApplyLayout() override;

 private:
  /// The columns and rows that `count` cells take in a rectangle of that width.
  Vec2Int Shape(int count, float width) const;
  Vec2 SizeOf(Vec2Int shape) const;

  Vec2 cellSize_{100};
  Vec2 spacing_{0};
  int columnCount_ = 0;
};

}  // namespace morvaine
