/*
 * Draws a reference to a list of configurations: a field and a create button while it is empty,
 * and the nested list with a disconnect button once it is set.
 */
#pragma once

// Include this wherever a subclass of `ConfigurationsListGeneric` is defined.

#include "inspector_gui/krin.h"
#include "serialisation/cfg/configuration.h"
#include "utilities/bw_engine/editor_services.h"

namespace morvaine {

template <std::derived_from<ConfigurationsListBase> T>
bool ConfigurationsListBase::Inspect(std::shared_ptr<T>& configs) {
  // A destroyed asset counts as none, so it can be replaced here.
  if (!IsAlive(configs)) {
    krin::edit({"Configs", 90}, configs);
    if (krin::Click(icon::Create, "Create new Config").nl()) {
      configs = BwEngine::CreateDataAsset<T>({}, "Config");
    }
    return false;
  }
  if (!krin::Click(icon::UnLinked, "Disconnect config")) return krin::Nested_Inspect(configs).nl();
  // Drops only this reference; the next draw offers the field again.
  configs = nullptr;
  return false;
}

template <std::derived_from<Configuration> T>
bool ConfigurationsListGeneric<T>::Inspect() {
  return krin::edit_List("Configurations", configurations, inspected_);
}

}  // namespace morvaine
