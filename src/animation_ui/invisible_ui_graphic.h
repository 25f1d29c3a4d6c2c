#pragma once

#include "engine/ui/graphic.h"

namespace morvaine {

/// Draws nothing, and takes the pointer anywhere in its rectangle, whatever masks and groups say.
class InvisibleUIGraphic : public Graphic {
 public:
  bool RayTest(Vec2, const InheritedState&) const override { return true; }

 protected:
  void PopulateMesh(UiMesh&) override {}
};

}  // namespace morvaine
