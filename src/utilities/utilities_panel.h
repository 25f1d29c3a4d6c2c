#pragma once

namespace morvaine::BwUtils {

class ScreenShootTaker;

/// The panel's screenshot tool, for a camera's component to call `PostRenderGrab` on.
ScreenShootTaker& screenShots();

/// Draws the tool libraries' diagnostic panel: routines, screenshots, viewers for JSON and Cfg
/// text, styles, data folders, memory and clocks. True when anything changed.
bool InspectInspector();

/// Closes every section of the panel, as at start-up.
void CloseInspectInspector();

}  // namespace morvaine::BwUtils
