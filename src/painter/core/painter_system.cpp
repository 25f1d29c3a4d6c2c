/*
 * Hands inspection to the lists of kept records.
 */
#include "painter/core/painter_system.h"

namespace morvaine {

// Makes a missing list, so `BasesHoldNothing` is false afterwards.
bool PainterSystemKeepUnrecognizedCfg::Inspect() { return UnrecognizedStd().Inspect(); }

bool PainterSystemComponent::Inspect() { return _uTags.Inspect(); }

}  // namespace morvaine
