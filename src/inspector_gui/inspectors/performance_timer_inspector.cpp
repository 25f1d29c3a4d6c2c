/*
 * Draws a timer's list row: a button that resets its statistics, then its display name.
 */
#include "inspector_gui/krin.h"
#include "utilities/performance_timer.h"

namespace morvaine::BwUtils {

bool PerformanceTimer::InspectInList(IInspectedList&, int, int&) {
  if (krin::Click(icon::Refresh, "Reset Stats")) ResetStats();
  krin::write(NameForDisplayKRIN());
  return false;
}

}  // namespace morvaine::BwUtils
