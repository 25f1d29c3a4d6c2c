/*
 * Places child items by hand inside the layout's inner area, one class for an action's stats and
 * one for a row of cells.
 */
#include "game/screens/combat/combat_layouts.h"

#include <algorithm>

namespace morvaine {

void ActionStatsLayout::ApplyLayout() {
  const Rect area = InnerArea();
  const float line = area.height / 2;
  const std::vector<RectTransform*> items = Items();
  float x = area.x;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i == 0) {
      Place(*items[i], {area.x, area.y + line, area.width, line});
      continue;
    }
    // In an area 200 wide, the second item gets 100 and the next two 50 each, which fills the
    // line; a fifth item would start past its right edge.
    const float width = area.width * (i == 1 ? 0.5f : 0.25f);
    Place(*items[i], {x, area.y, width, line});
    x += width;
  }
}

void SqueezedRowLayout::ApplyLayout() {
  const std::vector<RectTransform*> items = Items();
  // Keeps the division by the item count below from dividing by zero.
  if (items.empty()) return;
  const Rect area = InnerArea();
  const auto count = static_cast<float>(items.size());
  const float step = std::min(area.width / count, maxWidth_);
  // Step is the spacing and width the size laid out. Five cells in 300 with limits 80 and 100 get
  // step 60, width 80 and scale 0.75, so each is drawn 60 wide, with centres at 30, 90, 150, 210
  // and 270.
  const float width = std::max(step, minWidth_);

  float centre = area.x + (area.width - step * (count - 1)) / 2;
  for (RectTransform* item : items) {
    Place(*item, {centre - width / 2, area.y, width, area.height});
    item->SetLocalScale(Vec3(step / width));
    centre += step;
  }
}

}  // namespace morvaine
