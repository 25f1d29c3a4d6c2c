#include "painter/wiring/painter_registration.h"

#include "engine/core/type_registry.h"
#include "painter/core/camera_module_base.h"
#include "painter/modules/color_bleed_camera_module.h"
#include "painter/modules/combined_maps.h"
#include "painter/modules/terrain_modules.h"
#include "painter/modules/ui_image_module.h"
#include "painter/modules/volume_painting_camera_module.h"
#include "painter/modules/volume_texture.h"
#include "painter/painting/component_module_base.h"
#include "painter/painting/image_meta_painting_recording.h"

namespace morvaine {

void RegisterPainterTypes() {
  // The order of each family reaches stored text: classes are appended, never reordered.
  RegisterType<CameraModuleBase>();
  RegisterType<ColorBleedCameraModule, CameraModuleBase>(
      {.tag = std::string(ColorBleedCameraModule::tag), .displayName = "Bleed & Brightness"});
  RegisterType<CombinedMapsCameraModule, CameraModuleBase>({.tag = "CmbndMpsCntrl"});
  // "TilAtlCntrl" goes here.
  RegisterType<VolumePaintingCameraModule, CameraModuleBase>(
      {.tag = std::string(VolumePaintingCameraModule::tag), .displayName = "Volume Painting"});

  RegisterType<ComponentModuleBase>();
  RegisterType<PainterComponentUiModule, ComponentModuleBase>(
      {.tag = std::string(PainterComponentUiModule::tag)});
  RegisterType<TerrainControlModule, ComponentModuleBase>(
      {.tag = std::string(TerrainControlModule::tag)});
  RegisterType<TerrainHeightModule, ComponentModuleBase>(
      {.tag = std::string(TerrainHeightModule::tag)});
  RegisterType<TerrainLightModule, ComponentModuleBase>(
      {.tag = std::string(TerrainLightModule::tag)});
  RegisterType<TerrainSplatTextureModule, ComponentModuleBase>(
      {.tag = std::string(TerrainSplatTextureModule::tag)});
  // "TilAtlsPntr" goes here.
  RegisterType<VolumeTextureComponentModule, ComponentModuleBase>(
      {.tag = std::string(VolumeTextureComponentModule::tag)});
  RegisterImageMetaModules();
}

}  // namespace morvaine
