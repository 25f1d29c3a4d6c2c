#pragma once

#include "game/presentation/behaviour_base.h"

namespace morvaine {

class TutorialController final : public MorvaineBehaviourBase {
 public:
  void Fill() {}
  bool IsShowing() const { return false; }
  bool IsBlocking() const { return false; }
};

}  // namespace morvaine
