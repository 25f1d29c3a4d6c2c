#include "painter/wiring/painter_registration.h"

#include <string>
#include <string_view>

#include "engine/core/type_registry.h"
#include "painter/core/camera_module_base.h"
#include "painter/modules/combined_maps.h"
#include "painter/painting/component_module_base.h"
#include "painter/painting/image_meta_painting_recording.h"

namespace morvaine {

void RegisterPainterTypes() {
  // The order of each family reaches stored text: classes are appended, never reordered.
  RegisterType<CameraModuleBase>();
  const auto module = [](std::string_view tag) {
    return TaggedType{.tag = std::string(tag), .displayName = std::string(tag)};
  };
  RegisterType<CombinedMapsCameraModule, CameraModuleBase>(module(CombinedMapsCameraModule::Tag));
  RegisterType<CombinedMapsCameraModule, CameraModuleBase>({.tag = "CmbndMpsCntrl"});
  RegisterType<ComponentModuleBase>();
  RegisterImageMetaModules();
}

}  // namespace morvaine
