#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "serialisation/cfg/abstract_cfg.h"
#include "utilities/interfaces.h"

namespace morvaine {

/// A named set of values, saved as Cfg text. At most one of a family is active; the subclass says
/// where that is remembered and what it does.
class Configuration : public AbstractCfg,
                      public virtual IKRIN_ListInspect,
                      public virtual IGotName {
 public:
  explicit Configuration(std::string name = "New Config") : name(std::move(name)) {}

  /// Null for none.
  virtual Configuration* ActiveConfiguration() const = 0;
  virtual void SetActiveConfiguration(Configuration* configuration) = 0;
  void SetAsCurrent() { SetActiveConfiguration(this); }
  /// The values as they are now.
  virtual CfgEncoder EncodeData() = 0;

  CfgEncoder Encode() override;
  using AbstractCfg::Decode;
  bool Decode(std::string_view tag, std::string_view value) override;

  std::string NameForKRIN() const override { return name; }
  void SetNameForKRIN(std::string newName) override { name = std::move(newName); }
  bool InspectInList(IInspectedList& list, int ind, int& edited) override;

  std::string name;
  /// Empty while nothing is saved.
  std::string data;
};

/// A data asset that holds configurations. The bodies of the two templates below are in
/// inspector_gui/inspectors/configurations_list_inspector.h, which a subclass includes.
class ConfigurationsListBase : public DataAsset, public virtual IKRIN {
 public:
  bool Inspect() override { return false; }

  /// Shows the asset with a button that lets go of it, or a button that creates one.
  template <std::derived_from<ConfigurationsListBase> T>
  static bool Inspect(std::shared_ptr<T>& configs);

 protected:
  using DataAsset::DataAsset;
};

template <std::derived_from<Configuration> T>
class ConfigurationsListGeneric : public ConfigurationsListBase {
 public:
  using ConfigurationsListBase::Inspect;
  bool Inspect() override;

  std::vector<std::shared_ptr<T>> configurations;

 protected:
  using ConfigurationsListBase::ConfigurationsListBase;

 private:
  int inspected_ = -1;
};

}  // namespace morvaine
