#include "inspector_gui/sorting_layer.h"

#include <fmt/format.h>

#include "inspector_gui/selection.h"

namespace morvaine {

std::vector<SortingLayer>& SortingLayer::All() {
  static std::vector<SortingLayer> layers(1);
  return layers;
}

namespace krin {

Result select(SortingLayer& layer) {
  const std::vector<SortingLayer>& layers = SortingLayer::All();
  Menu menu;
  for (int i = 0; i < std::ssize(layers); ++i) {
    menu.Offer(i, fmt::format("{} [{}]", layers[i].name, layers[i].value), layers[i] == layer);
  }
  int chosen = -1;
  if (!menu.ChooseMarking(layer.name, chosen)) return false;
  layer = layers[chosen];
  return true;
}

Result edit(const Caption& label, SortingLayer& layer) {
  write(label);
  return select(layer);
}

}  // namespace krin
}  // namespace morvaine
