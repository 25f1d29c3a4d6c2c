#pragma once

#include <string>
#include <vector>

#include "inspector_gui/caption.h"
#include "inspector_gui/state.h"

namespace morvaine {

/// A name for a place in the drawing order; `value` suits `Renderer::SetSortingOrder`.
struct SortingLayer {
  std::string name = "Default";
  int value = 0;

  /// The program's layers. There is only the default one until the program adds its own.
  static std::vector<SortingLayer>& All();

  bool operator==(const SortingLayer&) const = default;
};

namespace krin {

/// A choice among `SortingLayer::All()`.
Result select(SortingLayer& layer);
inline Result edit(SortingLayer& layer) { return select(layer); }
Result edit(const Caption& label, SortingLayer& layer);

}  // namespace krin
}  // namespace morvaine
