#pragma once

#include <memory>
#include <vector>

#include "serialisation/cfg/abstract_cfg.h"
#include "serialisation/cfg/collection_readers.h"
#include "serialisation/cfg/list_meta_data.h"
#include "serialisation/cfg/tagged_types_cfg.h"
#include "utilities/type_queries.h"

namespace morvaine {

/// The inspector of `TaggedModulesList`, whatever its modules are.
class TaggedModulesListBase : public AbstractCfg, public virtual IKRIN {
 protected:
  TaggedModulesListBase();

  /// Never reports a change.
  bool InspectModules(std::vector<std::shared_ptr<IGotClassTag>> modules);

  ListMetaData modulesMeta;

 private:
  /// The list editor knows a list by its address, so the copy that it draws must not move.
  std::vector<std::shared_ptr<IGotClassTag>> drawn_;
};

/// Holds one module of every tagged subclass of `T`.
template <std::derived_from<IGotClassTag> T>
class TaggedModulesList : public TaggedModulesListBase {
 public:
  static TaggedTypesCfg& all() { return *TaggedTypesCfg::TryGetOrCreate<T>(); }

  /// The first call creates the modules that are missing.
  std::vector<std::shared_ptr<T>>& Modules() {
    if (!initialized) Complete();
    return modules;
  }

  /// The module of exactly that class, or null.
  template <std::derived_from<T> T2>
  T2* GetModule() {
    for (const auto& module : Modules()) {
      if (module && &TypeOf(*module) == &TypeOf<T2>()) return As<T2>(module.get());
    }
    return nullptr;
  }

  SnapshotIterator<std::shared_ptr<T>> begin() { return SnapshotIterator(Modules()); }
  std::default_sentinel_t end() const { return {}; }

  CfgEncoder Encode() override { return CfgEncoder().Add_Abstract("pgns", Modules()); }

  using AbstractCfg::Decode;
  /// Modules of unknown classes are dropped, and the missing ones created.
  bool Decode(std::string_view tag, std::string_view data) override {
    if (tag != "pgns") return false;
    DecodeExtensions::Decode_List(data, modules, all());
    Complete();
    return true;
  }

  bool Inspect() override { return InspectModules({modules.begin(), modules.end()}); }

 protected:
  /// Called whenever the modules are new, to attach them to their owner.
  virtual void OnInitialize() {}

  std::vector<std::shared_ptr<T>> modules;

 private:
  void Complete() {
    initialized = true;
    std::erase(modules, nullptr);
    for (const TypeInfo* type : all()) {
      if (DeRader::ContainsInstanceOfType(modules, *type)) continue;
      modules.push_back(cfg_detail::Create<T>(*type));
    }
    OnInitialize();
  }

  bool initialized = false;
};

inline TaggedModulesListBase::TaggedModulesListBase() : modulesMeta("Modules") {
  modulesMeta.allowDelete = false;
  modulesMeta.allowReorder = false;
  modulesMeta.showAddButton = false;
  modulesMeta.showEditListButton = false;
}

}  // namespace morvaine
