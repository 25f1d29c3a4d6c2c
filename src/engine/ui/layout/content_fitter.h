#pragma once

#include "engine/ui/ui_component.h"

namespace morvaine {

/// Sizes its rectangle, about the pivot, to the label, layout group or image on the same object.
class ContentFitter final : public UiComponent {
 public:
  ContentFitter(bool width, bool height) : fitsWidth_(width), fitsHeight_(height) {}

 protected:
  bool ControlsLayout() const override { return true; }
  void ApplyLayout() override;

 private:
  bool fitsWidth_;
  bool fitsHeight_;
};

}  // namespace morvaine
