#pragma once

#include "inspector_gui/subject.h"

namespace morvaine::krin {

/// Lists the animations of a skeleton component, and plays the chosen one once. Always false:
/// nothing that is stored changes.
bool InspectSkeleton(const Subject& component);

}  // namespace morvaine::krin
