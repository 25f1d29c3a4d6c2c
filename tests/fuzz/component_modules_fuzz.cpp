// The list of a painter component's modules, read through the registry of module classes.

#include "fuzz_reader.h"
#include "painter/painting/component_module_base.h"

namespace morvaine::fuzz {

std::string SeedText() {
  return "kept|1|x|" + TaggedModulesList<ComponentModuleBase>().Encode().ToString();
}

void Read(std::string_view text) {
  TaggedModulesList<ComponentModuleBase> read;
  read.Decode(text);
  for (const auto& module : read.Modules()) Expect(module != nullptr, "no module is null");
  TaggedModulesList<ComponentModuleBase> again;
  again.Decode(read.Encode().ToString());
}

}  // namespace morvaine::fuzz
