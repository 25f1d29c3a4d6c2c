#pragma once

// The component-module list of a painter component. Kept apart from the component's header so
// that only the files that walk the modules see the module base.

#include "painter/painting/component_module_base.h"
#include "painter/painting/tintwright_painter.h"
#include "serialisation/cfg/tagged_modules_list.h"

namespace morvaine {

/// Every module of the list belongs to `painter`, which the list sets whenever it fills itself in
/// or is decoded.
class TintwrightPainter::PainterModules final : public TaggedModulesList<ComponentModuleBase> {
 public:
  explicit PainterModules(TintwrightPainter& owner) : painter(&owner) {}

  Ref<TintwrightPainter> painter;

 protected:
  void OnInitialize() override {
    for (const auto& module : modules) {
      if (module) module->painter = painter;
    }
  }
};

template <class T>
T* TintwrightPainter::GetModule() {
  return Modules().GetModule<T>();
}

}  // namespace morvaine
