/*
 * Fills the type registry with the painter's class families, one after another. Each of the two
 * listed here starts with its base, registered without a tag, and its concrete classes follow,
 * each naming that base and carrying a tag. The per-texture family is left to a function of its
 * own, called last, so a single call covers all three.
 */
#include "painter/wiring/painter_registration.h"

#include <string>
#include <string_view>

#include "engine/core/type_registry.h"
#include "painter/core/camera_module_base.h"
#include "painter/modules/color_bleed_camera_module.h"
#include "painter/modules/combined_maps.h"
#include "painter/modules/terrain_modules.h"
#include "painter/modules/tileable_atlasing.h"
#include "painter/modules/ui_image_module.h"
#include "painter/modules/volume_painting_camera_module.h"
#include "painter/modules/volume_texture.h"
#include "painter/painting/component_module_base.h"
#include "painter/painting/image_meta_painting_recording.h"

namespace morvaine {

void RegisterPainterTypes() {
  // The order of each family reaches stored text: classes are appended, never reordered.
  RegisterType<CameraModuleBase>();
  // One text serves as both tag and display name: "TilAtlCntrl" fills both fields. Each field gets
  // its own string copy, so the entry does not depend on the viewed characters afterwards.
  const auto module = [](std::string_view tag) {
    return TaggedType{.tag = std::string(tag), .displayName = std::string(tag)};
  };
  RegisterType<ColorBleedCameraModule, CameraModuleBase>(module(ColorBleedCameraModule::tag));
  RegisterType<CombinedMapsCameraModule, CameraModuleBase>(module(CombinedMapsCameraModule::Tag));
  // Spelled out here, while the neighbours read theirs from the class, so an edit to the class
  // does not change it. The component counterpart below has a different literal.
  RegisterType<TileableAtlasingCameraModule, CameraModuleBase>(module("TilAtlCntrl"));
  RegisterType<VolumePaintingCameraModule, CameraModuleBase>(
      module(VolumePaintingCameraModule::tag));

  RegisterType<ComponentModuleBase>();
  RegisterType<PainterComponentUiModule, ComponentModuleBase>(
      module(PainterComponentUiModule::tag));
  RegisterType<TerrainControlModule, ComponentModuleBase>(module(TerrainControlModule::tag));
  RegisterType<TerrainHeightModule, ComponentModuleBase>(module(TerrainHeightModule::tag));
  RegisterType<TerrainLightModule, ComponentModuleBase>(module(TerrainLightModule::tag));
  RegisterType<TerrainSplatTextureModule, ComponentModuleBase>(
      module(TerrainSplatTextureModule::tag));
  RegisterType<TileableAtlasingComponentModule, ComponentModuleBase>(module("TilAtlsPntr"));
  RegisterType<VolumeTextureComponentModule, ComponentModuleBase>(
      module(VolumeTextureComponentModule::tag));
  RegisterImageMetaModules();
}

}  // namespace morvaine
