#pragma once

#include "game/presentation/behaviour_base.h"

namespace morvaine {

class MorvaineShop final : public MorvaineBehaviourBase {
 public:
  void Fill() {}
  enum class ActionType { Buy, Sell };
  enum class ContentTab { Revuraes, Modules };
  ActionType action = ActionType::Buy;
  ContentTab tab = ContentTab::Modules;
};

}  // namespace morvaine
