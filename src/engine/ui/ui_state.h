#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/ui_system.h"

namespace morvaine {

class Canvas;

/// What the classes of this folder share. Not for use outside it.
struct UiState {
  static UiState& Get() {
    static UiState state;
    return state;
  }

  /// Something changed that shows, or that decides what the pointer hits.
  static void NoteChange() { ++Get().version; }

  std::uint64_t version = 1;
  std::vector<Canvas*> canvases;  ///< The running ones.
  std::vector<Ref<RectTransform>> layoutQueue;
  Ui::Statistics statistics;
};

}  // namespace morvaine
