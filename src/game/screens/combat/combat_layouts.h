#pragma once

#include "engine/ui/layout/layout_group.h"

namespace morvaine {

/// An action's stats in two lines: the effect has the first to itself, and the chance, which is the
/// longest of the others, gets half of the second.
class ActionStatsLayout final : public LayoutGroup {
 private:
  void ApplyLayout() override;
};

/// A centred row whose cells narrow until all of them fit, and below `minWidth` are scaled down.
class SqueezedRowLayout final : public LayoutGroup {
 public:
  SqueezedRowLayout(float minWidth, float maxWidth) : minWidth_(minWidth), maxWidth_(maxWidth) {}

 private:
  void ApplyLayout() override;

  float minWidth_;
  float maxWidth_;
};

}  // namespace morvaine
