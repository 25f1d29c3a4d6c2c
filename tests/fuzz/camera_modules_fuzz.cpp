// The list of camera modules, read through the registry of module classes.

#include "fuzz_reader.h"
#include "painter/core/camera_module_base.h"

namespace morvaine::fuzz {

std::string SeedText() {
  CameraModuleBase::RefreshModules();
  return CameraModuleBase::EncodeModules().ToString();
}

void Read(std::string_view text) {
  CameraModuleBase::DecodeModules(text);
  Expect(CameraModuleBase::modules() != nullptr, "a list is always there");
  CameraModuleBase::DecodeModules(CameraModuleBase::EncodeModules().ToString());
}

}  // namespace morvaine::fuzz
