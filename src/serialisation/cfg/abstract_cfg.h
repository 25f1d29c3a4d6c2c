#pragma once

#include "serialisation/cfg/cfg_encoder.h"
#include "serialisation/cfg/cfg_interfaces.h"
#include "utilities/loop_lock.h"

namespace morvaine {

/// The plain base of a Cfg object. A subclass writes `Encode` and `Decode(tag, data)`.
class AbstractCfg : public virtual ICfgSafeEncoding, public virtual ICanBeDefaultCfg {
 public:
  LoopLock& GetLoopLock() override { return loopLock_; }
  bool LockEverTaken() const { return loopLock_.EverTaken(); }
  bool IsDefault() const override { return false; }

 private:
  LoopLock loopLock_;
};

}  // namespace morvaine
