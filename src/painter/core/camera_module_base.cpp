/*
 * Keeps the camera modules, and the plug-in lists derived from them, in function-local statics.
 * Enabling the camera, decoding a record and editing the list all end in RefreshModules, which
 * completes the module list, points the plug-in lists at it and, while the camera is enabled,
 * enables the newcomers. The module list shares ownership of its modules but the plug-in lists
 * hold raw pointers, so they must be rebuilt or cleared whenever modules go. A flag in each module
 * keeps Enable and Disable in pairs.
 */
#include "painter/core/camera_module_base.h"

#include <algorithm>

#include "engine/core/log.h"
#include "inspector_gui/krin.h"
#include "serialisation/cfg/collection_readers.h"
#include "utilities/text.h"

namespace morvaine {
namespace {

// Only EnableModules and DisableModules write this flag; refreshing and replacing read it to
// decide whether modules get Enable or Disable calls.
bool& CameraEnabledFlag() {
  static bool enabled = false;
  return enabled;
}

/// The one list of the modules that offer an interface.
template <class Interface>
std::vector<Interface*>& PluginList() {
  static std::vector<Interface*> list;
  return list;
}

void ClearPlugins() {
  CameraModuleBase::ComponentInspectionPlugins().clear();
  CameraModuleBase::BrushPlugins().clear();
  CameraModuleBase::GizmoPlugins().clear();
  CameraModuleBase::MeshToolShowVertexPlugins().clear();
  CameraModuleBase::MeshToolPlugins().clear();
  CameraModuleBase::GuiPlugins().clear();
}

template <class Interface>
void Offer(CameraModuleBase& module, std::vector<Interface*>& list) {
  // A cross cast from the module to an interface that the base class doesn't know; it gives null
  // when the module's class lacks that interface, and the module is then passed over.
  auto* plugin = dynamic_cast<Interface*>(&module);
  if (plugin && std::ranges::find(list, plugin) == list.end()) list.push_back(plugin);
}

}  // namespace

std::unique_ptr<CameraModuleBase::ModuleList>& CameraModuleBase::modules() {
  static std::unique_ptr<ModuleList> list;
  return list;
}

std::vector<IPainterManagerModuleComponentKRIN*>& CameraModuleBase::ComponentInspectionPlugins() {
  return PluginList<IPainterManagerModuleComponentKRIN>();
}
std::vector<IPainterManagerModuleBrush*>& CameraModuleBase::BrushPlugins() {
  return PluginList<IPainterManagerModuleBrush>();
}
std::vector<IPainterManagerModuleGizmis*>& CameraModuleBase::GizmoPlugins() {
  return PluginList<IPainterManagerModuleGizmis>();
}
std::vector<IPainterManagerModule_MeshToolShowVertex*>&
CameraModuleBase::MeshToolShowVertexPlugins() {
  return PluginList<IPainterManagerModule_MeshToolShowVertex>();
}
std::vector<IMeshToolPlugin*>& CameraModuleBase::MeshToolPlugins() {
  return PluginList<IMeshToolPlugin>();
}
std::vector<IPainterManagerPluginGui*>& CameraModuleBase::GuiPlugins() {
  return PluginList<IPainterManagerPluginGui>();
}

TaggedTypesCfg& CameraModuleBase::AllTypes() {
  return *TaggedTypesCfg::TryGetOrCreate<CameraModuleBase>();
}

// One object serves the decoder, the encoder and the inspector, so they all work with the same
// list settings.
ListMetaData& CameraModuleBase::ModulesMeta() {
  // One module of each class: the list offers no way to add a second.
  static ListMetaData meta("Modules", /*allowDeleting=*/true, /*allowReordering=*/true,
                           /*keepTypeData=*/true, /*showAddButton=*/false);
  return meta;
}

bool CameraModuleBase::CameraEnabled() { return CameraEnabledFlag(); }

void CameraModuleBase::RefreshModules() {
  auto& list = modules();
  if (!list) {
    list = std::make_unique<ModuleList>();
  } else {
    // Walks from the back, so that erasing an entry doesn't shift those still to be checked.
    for (auto i = std::ssize(*list) - 1; i >= 0; --i) {
      if (!(*list)[i]) list->erase(list->begin() + i);
    }
  }

  for (const TypeInfo* type : AllTypes()) {
    // Compares the exact class, so a module of a subclass doesn't count as one of its base class.
    const bool present = std::ranges::any_of(
        *list, [type](const auto& module) { return module && &TypeOf(*module) == type; });
    if (present) continue;
    if (auto created = type->Create<CameraModuleBase>()) list->push_back(std::move(created));
  }

  // Null entries are gone and failed creations were not added, so each module can be dereferenced
  // below. Clearing first also drops pointers to modules that have left the list and gives the
  // plug-ins the current order.
  ClearPlugins();
  for (const auto& module : *list) {
    Offer(*module, ComponentInspectionPlugins());
    Offer(*module, BrushPlugins());
    Offer(*module, GizmoPlugins());
    Offer(*module, MeshToolShowVertexPlugins());
    Offer(*module, MeshToolPlugins());
    Offer(*module, GuiPlugins());
  }

  // Modules that entered while the camera runs would otherwise never be enabled, and whatever
  // they publish on enabling would stay with the ones they replaced.
  if (CameraEnabled()) {
    // Walks a copy, because Enable may change the list. The flag is set before the call, so a
    // refresh started from within Enable doesn't enable the same module twice.
    for (const auto& module : ModuleList(*list)) {
      if (module && !module->enabledByCamera_) {
        module->enabledByCamera_ = true;
        module->Enable();
      }
    }
  }
}

void CameraModuleBase::EnableModules() {
  // Must come before the refresh, which enables modules only while this flag is set.
  CameraEnabledFlag() = true;
  RefreshModules();
}

void CameraModuleBase::ReplaceModules(ModuleList decoded) {
  auto& list = modules();
  if (list && CameraEnabled()) {
    // A module present in both lists, matched by pointer, stays enabled without a Disable and
    // Enable in between. The copy keeps the old modules alive through their Disable calls.
    for (const auto& old : ModuleList(*list)) {
      const bool kept = std::ranges::find(decoded, old) != decoded.end();
      if (old && old->enabledByCamera_ && !kept) {
        old->enabledByCamera_ = false;
        old->Disable();
      }
    }
  }
  // Modules cut in the list editor would be moved out of a list that is gone, and the new list
  // may stand where the old one did.
  if (list) krin::ForgetList(*list);
  list = std::make_unique<ModuleList>(std::move(decoded));
  RefreshModules();
}

void CameraModuleBase::DecodeModules(std::string_view data) {
  // Decodes into a separate list, so the live modules stay in place until the decoder is done. A
  // class that the record lacks still gets a module from the refresh that ends ReplaceModules.
  ModuleList decoded;
  DecodeExtensions::Decode_List(data, decoded, ModulesMeta(), AllTypes());
  ReplaceModules(std::move(decoded));
}

CfgEncoder CameraModuleBase::EncodeModules() {
  // The list's own record, as `DecodeModules` reads it: the caller stores it under "pl".
  CfgEncoder elements;
  if (modules()) {
    for (int i = 0; i < std::ssize(*modules()); ++i) {
      elements.Add_Abstract((*modules())[i].get(), ModulesMeta(), i);
    }
  }
  return CfgEncoder()
      .Add(CfgEncoder::ListMetaTag, ModulesMeta())
      .Add(CfgEncoder::ListTag, elements);
}

void CameraModuleBase::ManagedUpdateModules() {
  if (!modules()) return;
  bool metNull = false;
  // Updates may change the live list, so the walk is over a copy. The refresh waits until after
  // the loop, and one refresh removes all null entries.
  for (const auto& module : ModuleList(*modules())) {
    if (module) {
      module->ManagedUpdate();
    } else {
      metNull = true;
    }
  }
  if (metNull) {
    Log::Info("Refreshing modules");
    RefreshModules();
  }
}

void CameraModuleBase::DisableModules() {
  // Cleared first, so a refresh started from within Disable doesn't enable modules again. The
  // modules stay in the list, ready for the next EnableModules.
  CameraEnabledFlag() = false;
  if (!modules() || modules()->empty()) return;
  for (const auto& module : ModuleList(*modules())) {
    if (module && module->enabledByCamera_) {
      module->enabledByCamera_ = false;
      module->Disable();
    }
  }
}

// Leaves the camera's own flag as it is: if the camera is still enabled, a later refresh creates
// new modules and enables them at once.
void CameraModuleBase::DeleteModules() {
  if (modules()) {
    for (const auto& module : ModuleList(*modules())) {
      if (module && module->enabledByCamera_) {
        module->enabledByCamera_ = false;
        module->Disable();
      }
    }
  }
  if (modules()) krin::ForgetList(*modules());
  modules().reset();
  // The plug-ins are the modules just dropped; nothing may call them any more.
  ClearPlugins();
}

bool CameraModuleBase::InspectModules() {
  bool changed = false;
  if (modules()) {
    const ModuleList before = *modules();
    changed |= krin::edit_List(ModulesMeta(), *modules(), AllTypes()).nl();
    // The list editor can drop or replace modules, which the plug-in lists still point to.
    if (*modules() != before) {
      // ReplaceModules finds the modules to disable by comparing the live list with the new one,
      // so the state before the edit is put back first. `before` also keeps removed modules alive
      // until then. A mere reordering takes this path too, and brings the plug-in lists into the
      // new order.
      ModuleList edited = std::move(*modules());
      *modules() = before;
      ReplaceModules(std::move(edited));
    }
  }
  if (!ModulesMeta().Inspecting()) {
    if (krin::Click("Find Modules").nl()) RefreshModules();
    if (modules() && krin::Click("Delete Modules").nl()) {
      DeleteModules();
      changed = true;
    }
  }
  return changed;
}

std::string CameraModuleBase::NameForDisplayKRIN() const {
  return DeRader::SimplifyTypeName(TypeOf(*this).Name());
}

// Opening an entry is reported through `edited`; the result stays false because nothing in the
// module has changed.
bool CameraModuleBase::InspectInList(IInspectedList&, int index, int& edited) {
  if (krin::ClickLabel({NameForDisplayKRIN(), "ClickAble Text"})) edited = index;
  krin::FullWindowService::DocumentationClickOpen(ToolTip());
  if (krin::Click(icon::Enter)) edited = index;
  return false;
}

CfgEncoder CameraModuleBase::Encode() { return StdExtensions::EncodeUnrecognized(*this); }

}  // namespace morvaine
