#include "animation_ui/rounded/pixel_perfect_material_drawer.h"

#include "animation_ui/rounded_graphic.h"
#include "engine/scene/scene_object.h"
#include "inspector_gui/labels.h"
#include "inspector_gui/toggles.h"
#include "shader_properties/texture_value.h"
#include "utilities/bw_engine/materials.h"

namespace morvaine {

bool PixelPerfectMaterialDrawer::Inspect(Material& material) {
  ShaderProperty::FloatValue softness{std::string(RoundedGraphic::EDGE_SOFTNESS_FLOAT)};
  ShaderProperty::TextureValue outline("_OutlineGradient");

  const krin::ChangeWatch changed;
  krin::toggleDefaultInspector(material).nl();
  krin::edit(material, softness, "Softness", 0, 1).nl();
  krin::edit(material, outline).nl();
  if (BwEngine::GetKeyword(material, RoundedGraphic::UNLINKED_VERTICES))
    krin::nl("UNLINKED VERTICES");

  if (focused) {
    const RoundedGraphic* graphic = focused->Get<RoundedGraphic>();
    if (!graphic) {
      krin::writeWarning("No RoundedGrahic detected, shader needs custom data.");
    } else if (!graphic->IsEnabled()) {
      krin::writeWarning("Controller is disabled");
    }
  }
  return changed;
}

}  // namespace morvaine
