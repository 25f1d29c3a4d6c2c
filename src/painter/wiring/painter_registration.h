#pragma once

namespace morvaine {

/// Registers the painter's polymorphic families (camera modules, component modules, per-texture
/// modules) in their stored order. Each call after the first changes nothing. The painter camera
/// calls it before it reads any stored text.
void RegisterPainterTypes();

}  // namespace morvaine
