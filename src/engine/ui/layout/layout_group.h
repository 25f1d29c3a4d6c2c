#pragma once

#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/ui_component.h"

namespace morvaine {

/// Tells the parent's layout group how to treat this object.
class LayoutItem final : public UiComponent {
 public:
  /// In a row or column, the object gets the room that is left, in proportion to this weight,
  /// instead of keeping its own length.
  float Weight() const { return weight_; }
  void SetWeight(float weight);
  /// The group leaves the object alone, as a background needs it to.
  bool IsIgnored() const { return ignored_; }
  void SetIgnored(bool ignored);

 private:
  void SetParentDirty();

  float weight_ = 0;
  bool ignored_ = false;
};

/// Places the active children in sibling order, and anchors them to its top-left corner.
class LayoutGroup : public UiComponent {
 public:
  const Margins& Padding() const { return padding_; }
  void SetPadding(const Margins& padding);
  /// Where the children lie when they do not fill the rectangle.
  void SetAlignment(Align alignment);

 protected:
  bool ControlsLayout() const override { return true; }

  Align Alignment() const { return alignment_; }
  /// The rectangle inside the padding.
  Rect InnerArea() const { return padding_.Shrink(GetRectTransform().GetRect()); }
  std::vector<RectTransform*> Items() const;
  /// Gives a child a place, which is in this object's local space.
  void Place(RectTransform& child, const Rect& place) const;

 private:
  Margins padding_;
  Align alignment_ = Align::Center;
};

}  // namespace morvaine
