#pragma once

#include <algorithm>

#include "game/model/content/limits.h"
#include "inspector_gui/editors.h"

namespace morvaine {

/// A number field for the model's inspectors, which keeps the value where a stored file may have
/// it.
inline krin::Result EditWithin(const krin::Caption& label, int& value, const JsonLimits& range) {
  const krin::Result edited = krin::edit(label, value);
  if (edited) value = static_cast<int>(std::clamp<std::int64_t>(value, range.min, range.max));
  return edited;
}

}  // namespace morvaine
