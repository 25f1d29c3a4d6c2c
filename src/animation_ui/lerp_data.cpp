/*
 * Finds the portion that a group of values shares in a step: AddPortion keeps the lowest offer and
 * the name behind it, and LerpAndReset moves the registered values and clears the list.
 */
#include "animation_ui/lerp_data.h"

#include "engine/core/log.h"
#include "utilities/display_name.h"
#include "utilities/format.h"

namespace morvaine {

void ILinkedLerping::CopyNameTo(std::string& name) const { name = GetNameForInspector(*this); }

void LerpData::Reset() {
  _linkedPortion = 1;
  portions.clear();
  // Stops at the largest value, since signed overflow is undefined.
  if (_resets < INT32_MAX) ++_resets;
}

void LerpData::AddPortion(float value, ILinkedLerping& lerp) {
  if (std::ranges::find(portions, &lerp) == portions.end()) {
    portions.push_back(&lerp);
  } else {
    Log::Error(BwUtils::F("Duplicated Portion calculation for {0}", TextOf(lerp)));
  }
  if (value < _linkedPortion) {
    lerp.CopyNameTo(dominantParameter);
    _linkedPortion = value;
  }
}

void LerpData::LerpAndReset(bool canSkipLerp) {
  // By index: a participant may register another.
  for (std::size_t i = 0; i < portions.size(); ++i) portions[i]->Lerp(*this, canSkipLerp);
  Reset();
}

}  // namespace morvaine
