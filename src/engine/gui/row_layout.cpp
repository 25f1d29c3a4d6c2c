/*
 * Fills one row from the front of the slots and returns how many it took, so the caller can go on
 * with the rest. Slots start at their minimum and share the spare width in three rounds.
 */
#include "engine/gui/row_layout.h"

#include <algorithm>
#include <cmath>

namespace morvaine::Gui {
namespace {

size_t CountThatFit(std::span<const Slot> slots, float rowWidth) {
  size_t count = 0;
  for (float used = 0; count < slots.size(); ++count) {
    used += slots[count].min;
    // The first slot is taken even if too wide, so rows always advance. Minimums of 50, 40
    // (`keepWithNext`) and 30 in 100 leave only the first.
    if (used > rowWidth && count > 0) return count - (count > 1 && slots[count - 1].keepWithNext);
  }
  return count;
}

/// Moves every slot the same share of the way to its goal, as far as `spare` lasts.
void Grow(std::span<Slot> row, float& spare, auto goalOf) {
  float wanted = 0;
  for (const Slot& slot : row) wanted += std::max(goalOf(slot) - slot.width, 0.0f);
  if (wanted <= 0 || spare <= 0) return;
  const float share = std::min(spare / wanted, 1.0f);
  for (Slot& slot : row) slot.width += std::max(goalOf(slot) - slot.width, 0.0f) * share;
  spare -= wanted * share;
}

}  // namespace

size_t PlaceRow(std::span<Slot> slots, float rowWidth) {
  const std::span<Slot> row = slots.first(CountThatFit(slots, rowWidth));
  float spare = rowWidth;
  for (Slot& slot : row) {
    slot.width = std::min(slot.min, rowWidth);
    spare -= slot.width;
  }
  Grow(row, spare, [](const Slot& slot) { return slot.natural; });
  Grow(row, spare, [](const Slot& slot) { return slot.isColumn ? slot.max : 0; });
  Grow(row, spare, [](const Slot& slot) { return slot.max; });

  float x = 0;
  // Edges are rounded, not widths, so no gaps arise: three slots of 33.4 become 33, 34 and 33.
  for (Slot& slot : row) {
    slot.x = std::rint(x);
    x += slot.width;
    slot.width = std::rint(x) - slot.x;
  }
  return row.size();
}

}  // namespace morvaine::Gui
