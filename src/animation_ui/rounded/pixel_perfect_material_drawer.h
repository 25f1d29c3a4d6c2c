#pragma once

#include "engine/core/object.h"
#include "inspector_gui/material_editors.h"

namespace morvaine {

class SceneObject;

/// The inspector of the rounded shaders' materials.
class PixelPerfectMaterialDrawer final : public KRIN_Inspector_Material {
 public:
  bool Inspect(Material& material) override;

  /// The object that is being looked at, if any; it is checked for a running `RoundedGraphic`.
  Ref<SceneObject> focused;
};

}  // namespace morvaine
