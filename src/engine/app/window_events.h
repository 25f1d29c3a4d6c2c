#pragma once

#include <optional>

namespace morvaine {

class Window;

/// Empties the system's event queue into `Input`; closing the window requests the quit. Returns
/// whether the program is now paused (minimised or out of focus), if an event said so.
std::optional<bool> PumpWindowEvents(const Window& window);

}  // namespace morvaine
