/*
 * Draws one float as a slider over a movable focus range inside a hard min-max range. The buttons
 * beside the slider pass UpdateRange a factor of 0.3 or 3, and the hard range can be edited once
 * its section is shown. Changing that range clamps the value again before the call reports a
 * change.
 */
#include <algorithm>

#include "inspector_gui/krin.h"
#include "serialisation/dynamic_range_float.h"
#include "utilities/format.h"

namespace morvaine::BwUtils {

bool DynamicRangeFloat::Inspect() {
  if (krin::Click("><")) UpdateRange(0.3f);
  const bool slid = krin::edit(_value, dynamicMin, dynamicMax);
  if (krin::Click("<>")) UpdateRange(3);

  if (!_showRange && krin::ClickUnFocus(icon::Edit, "Edit Range", 20)) _showRange = true;
  if (!_showRange) return slid;

  if (krin::ClickUnFocus(icon::FoldedOut, "Hide Range").nl()) _showRange = false;
  krin::nl(F("[{0} : {1}] - {2}", dynamicMin, dynamicMax, "Focused Range"));
  if (!InspectHardRange()) return slid;

  SetValue(Clamp(_value, min, max));
  constexpr float kLeastWidth = 1.4e-44f;
  if (std::abs(dynamicMax - dynamicMin) < kLeastWidth) {
    dynamicMin = std::max(min, dynamicMin - kLeastWidth);
    dynamicMax = std::min(max, dynamicMax + kLeastWidth);
  }
  return true;
}

// The width is taken before either field can alter it. With 0 to 10, typing 15 as min moves max to
// 25, while typing -5 as max pulls min down to -5 and leaves a range of zero width.
bool DynamicRangeFloat::InspectHardRange() {
  bool changed = false;
  const float width = max - min;

  krin::write({"Range: [", 60});
  if (krin::editDelayed(min, krin::Width(40)).changes(changed) && min >= max) max = min + width;
  krin::write({"-", 10});
  if (krin::editDelayed(max, krin::Width(40)).changes(changed)) min = std::min(min, max);
  krin::write({"]", 10});

  krin::FullWindowService::DocumentationClickOpen(
      "Use >< to shrink range around current value for more precision. And <> to expand range.",
      "About <> & ><");
  if (krin::Click(icon::Refresh).nl()) ResetFocus();
  krin::writeHint("Tap Enter to apply Range change in the field (will Clamp current value)");
  return changed;
}

}  // namespace morvaine::BwUtils
