#pragma once

#include "game/presentation/behaviour_base.h"

namespace morvaine {

class MorvaineGarage final : public MorvaineBehaviourBase {
 public:
  void Fill() {}
};

}  // namespace morvaine
