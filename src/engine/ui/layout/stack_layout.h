#pragma once

#include "engine/ui/layout/layout_group.h"

namespace morvaine {

enum class Axis { Horizontal, Vertical };

/// A row, from the left, or a column, from the top. The children keep their own sizes, unless they
/// have a `LayoutItem` weight or the stack stretches them.
class StackLayout final : public LayoutGroup {
 public:
  explicit StackLayout(Axis axis) : along_(static_cast<int>(axis)) {}

  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing);
  /// Makes every child as high as the row, or as wide as the column.
  void SetStretch(bool stretch);

  std::optional<Vec2> PreferredSize(float maxWidth) const override;

 protected:
  void ApplyLayout() override;

 private:
  /// The size of the items when each weighted one has no length.
  Vec2 FixedSize(const std::vector<RectTransform*>& items) const;

  int along_;
  float spacing_ = 0;
  bool stretch_ = false;
};

}  // namespace morvaine
