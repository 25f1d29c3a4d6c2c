#pragma once

#include "engine/math/animation_curve.h"
#include "inspector_gui/caption.h"
#include "inspector_gui/state.h"

/// The editor of an animation curve: a row for each key (time, value, the two slopes, a smoothing
/// and a delete button) and a button that adds a key after the last one.
namespace morvaine::krin {

Result edit(AnimationCurve& curve);
/// The label heads its own line; the keys follow it.
Result edit(const Caption& label, AnimationCurve& curve);

}  // namespace morvaine::krin
