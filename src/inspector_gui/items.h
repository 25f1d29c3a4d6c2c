#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/gui/recorder.h"
#include "inspector_gui/caption.h"
#include "inspector_gui/picture.h"
#include "inspector_gui/state.h"

/// How the widgets make and record their items. Private to the library.
namespace morvaine::krin::items {

/// Puts the item on the open line. Returns what the user did to it, if anything.
inline const Gui::Action* Draw(Gui::Item&& item) {
  checkLine();
  return Gui::Add(std::move(item));
}

inline Gui::Item Text(Gui::ItemKind kind, const Caption& caption, const Gui::Style& style) {
  return {.kind = kind,
          .text = caption.text,
          .tooltip = caption.Tooltip(),
          .style = style,
          .width = static_cast<float>(std::max(caption.width, 0))};
}

/// An icon that has no file comes out as its text.
inline Gui::Item Pictured(Gui::ItemKind kind, const Picture& picture, std::string_view tooltip,
                          Size size, const Gui::Style& style) {
  Gui::Item item{.kind = kind, .text = picture.Name(), .tooltip = std::string(tooltip)};
  if (picture.Image().texture) {
    item.image = picture.Image();
    item.style = style;
    item.width = static_cast<float>(size.width);
    item.height = static_cast<float>(size.height);
  } else if (kind == Gui::ItemKind::Button) {
    item.style = Gui::Style::Button();
  }
  return item;
}

}  // namespace morvaine::krin::items
