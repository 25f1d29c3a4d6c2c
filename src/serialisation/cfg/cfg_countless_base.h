#pragma once

#include "serialisation/cfg/cfg_encoder.h"
#include "serialisation/countless/countless_base.h"

namespace morvaine {

/// A sparse array that is stored as Cfg text.
class CfgCountlessBase : public CountlessBase, public virtual ICanBeDefaultCfg {
 public:
  bool IsDefault() const override { return HasNoFruits(); }

  using ICfg::Decode;
  /// Replaces the entries.
  void Decode(std::string_view data) override {
    Clear();
    ICfg::Decode(data);
  }
};

}  // namespace morvaine
