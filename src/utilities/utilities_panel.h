#pragma once

namespace morvaine::BwUtils {

/// Draws the tool libraries' diagnostic panel: routines, screenshots, viewers for JSON and Cfg
/// text, styles, data folders, memory and clocks. True when anything changed.
bool InspectInspector();

}  // namespace morvaine::BwUtils
