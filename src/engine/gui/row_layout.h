#pragma once

#include <span>

namespace morvaine::Gui {

/// The widths that one item of a line can live with, and where it ends up.
struct Slot {
  float min = 0;              ///< Below this it goes to the next row instead.
  float natural = 0;          ///< What shows all of its content.
  float max = 0;              ///< What it would like.
  bool isColumn = false;      ///< Gets spare room first, so that lines stay aligned.
  bool keepWithNext = false;  ///< A label does not end a row if its field starts the next.

  float x = 0;
  float width = 0;
};

/// Places as many of `slots` as fit one row of the given width, at least one unless there is none,
/// and returns their number.
size_t PlaceRow(std::span<Slot> slots, float rowWidth);

}  // namespace morvaine::Gui
