#pragma once

#include "game/presentation/behaviour_base.h"

namespace morvaine {

class MorvaineBestiary final : public MorvaineBehaviourBase {
 public:
  void Fill() {}
};

}  // namespace morvaine
