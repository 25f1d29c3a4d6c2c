#pragma once

#include "engine/scene/component.h"
#include "serialisation/cfg/cfg_object_explorer.h"
#include "serialisation/cfg/list_meta_data.h"
#include "serialisation/cfg/std_simple_reference_holder.h"
#include "serialisation/cfg/unrecognized_tags_list.h"

namespace morvaine {

/// A component that is stored as Cfg text. It holds the engine objects that the text names by
/// index, and the records that it does not recognise.
class ComponentCfg : public Component,
                     public StdSimpleReferenceHolder,
                     public virtual ICfgSafeEncoding,
                     public virtual IKeepUnrecognizedCfg,
                     public virtual ICanBeDefaultCfg,
                     public virtual IKRIN,
                     public virtual IKRIN_ListInspect,
                     public virtual IGotName,
                     public virtual INeedAttention {
 public:
  UnrecognizedTagsList& UnrecognizedStd() override { return unrecognized_; }
  LoopLock& GetLoopLock() override { return loopLock_; }
  bool IsDefault() const override { return false; }

  CfgEncoder Encode() override;
  /// Forgets the kept records first.
  void Decode(std::string_view data) override;
  bool Decode(std::string_view tag, std::string_view data) override;

  /// The name of the scene object. An empty one is not taken.
  std::string NameForKRIN() const override { return Name(); }
  void SetNameForKRIN(std::string name) override;
  std::optional<std::string> NeedAttention() const override { return std::nullopt; }

  virtual void ResetInspector();
  bool InspectInList(IInspectedList& list, int ind, int& edited) override;
  /// The debug section, which is section 0 of `inspectedItems`.
  bool Inspect() override;

  ICfgObjectExplorer explorer;
  int inspectedItems = -1;

 protected:
  ComponentCfg() = default;

  ListMetaData referencesMeta{"References"};

 private:
  int _inspectedDebugItems = -1;
  LoopLock loopLock_;
  UnrecognizedTagsList unrecognized_;
};

}  // namespace morvaine
