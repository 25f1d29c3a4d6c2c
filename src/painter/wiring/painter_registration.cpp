#include "painter/wiring/painter_registration.h"

#include "engine/core/type_registry.h"
#include "painter/core/camera_module_base.h"
#include "painter/modules/combined_maps.h"
#include "painter/modules/tileable_atlasing.h"
#include "painter/painting/component_module_base.h"
#include "painter/painting/image_meta_painting_recording.h"

namespace morvaine {

void RegisterPainterTypes() {
  // The order of each family reaches stored text: classes are appended, never reordered.
  RegisterType<CameraModuleBase>();
  RegisterType<CombinedMapsCameraModule, CameraModuleBase>({.tag = "CmbndMpsCntrl"});
  RegisterType<TileableAtlasingCameraModule, CameraModuleBase>({.tag = "TilAtlCntrl"});
  RegisterType<ComponentModuleBase>();
  RegisterType<TileableAtlasingComponentModule, ComponentModuleBase>({.tag = "TilAtlsPntr"});
  RegisterImageMetaModules();
}

}  // namespace morvaine
