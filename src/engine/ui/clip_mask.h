#pragma once

#include "engine/ui/ui_component.h"

namespace morvaine {

/// Cuts off, for the eye and for the pointer, whatever of this object and its children lies outside
/// its rectangle (the upright box around it, when it is turned). It costs no draw call.
class ClipMask final : public UiComponent {
 protected:
  void Affect(InheritedState& state) const override {
    state.clip = state.clip.Intersection(GetRectTransform().WorldBounds());
  }
};

}  // namespace morvaine
