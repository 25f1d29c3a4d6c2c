#pragma once

#include "serialisation/cfg/abstract_cfg.h"
#include "serialisation/cfg/cfg_object_explorer.h"
#include "serialisation/cfg/unrecognized_tags_list.h"

namespace morvaine {

/// A Cfg base that holds on to the records it does not recognise and writes them back first.
/// A subclass's `Encode` starts from this one's.
class AbstractKeepUnrecognizedCfg : public AbstractCfg,
                                    public virtual IKeepUnrecognizedCfg,
                                    public virtual IKRIN {
 public:
  UnrecognizedTagsList& UnrecognizedStd() override { return unrecognized_; }

  CfgEncoder Encode() override { return StdExtensions::EncodeUnrecognized(*this); }
  using AbstractCfg::Decode;
  bool Decode(std::string_view, std::string_view) override { return false; }

  virtual void ResetInspector() { _inspectedItems = -1; }
  /// The debug section, which is section 0 of `_inspectedItems`.
  bool Inspect() override;

 protected:
  int _inspectedItems = -1;

 private:
  UnrecognizedTagsList unrecognized_;
  ICfgObjectExplorer _explorer;
};

}  // namespace morvaine
