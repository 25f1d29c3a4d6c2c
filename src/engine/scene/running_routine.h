#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace morvaine {

/// The scene's record of a started routine.
struct RunningRoutine {
  Routine routine;
  Ref<Component> owner;
  uint32_t epoch = 0;     ///< The owner's, when the routine started.
  int32_t lastFrame = 0;  ///< The frame in which it last ran.
  bool over = false;
};

}  // namespace morvaine
