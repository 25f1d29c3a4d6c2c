#pragma once

#include "engine/ui/canvas_group.h"
#include "utilities/if_alive.h"
#include "utilities/lerp_by_speed.h"

namespace morvaine::LerpUtils {

bool IsLerpingAlphaBySpeed(IfAlive<CanvasGroup> group, float alpha, float speed);

}  // namespace morvaine::LerpUtils
