#pragma once

#include "engine/core/object.h"
#include "serialisation/cfg/cfg_object_explorer.h"
#include "serialisation/cfg/list_meta_data.h"
#include "serialisation/cfg/std_simple_reference_holder.h"
#include "serialisation/cfg/unrecognized_tags_list.h"

namespace morvaine {

/// A data asset that holds the engine objects which the Cfg text nested in it names by index, and
/// the records that it does not recognise.
class CfgReferencesHolder : public DataAsset,
                            public StdSimpleReferenceHolder,
                            public virtual IKeepUnrecognizedCfg,
                            public virtual ICfgSafeEncoding,
                            public virtual IKRIN {
 public:
  UnrecognizedTagsList& UnrecognizedStd() override { return unrecognized_; }
  LoopLock& GetLoopLock() override { return loopLock_; }

  CfgEncoder Encode() override;
  using ICfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;

  virtual void ResetInspector();
  /// The debug section, which is section 0 of `inspectedItems`.
  bool Inspect() override;

  ICfgObjectExplorer explorer;
  int inspectedItems = -1;
  int inspectedReference = -1;

 protected:
  using DataAsset::DataAsset;

 private:
  UnrecognizedTagsList unrecognized_;
  LoopLock loopLock_;
  ListMetaData _listMetaData{"References"};
  int _inspectedDebugItems = -1;
};

}  // namespace morvaine
