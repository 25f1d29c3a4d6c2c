#pragma once

#include "engine/ui/label.h"
#include "game/presentation/behaviour_base.h"

namespace morvaine {

/// The combat screen's words: who fights, and what the player is expected to do.
class CombatCaptions final : public MorvaineBehaviourBaseAutonomous {
 public:
  void Fill() override;

  Ref<Label> enemyName;
  Ref<Label> vesselName;
  Ref<Label> firstSide;           ///< Shows while cards are arranged.
  Ref<SceneObject> turnBanners;   ///< They make way for the targets.
  Ref<SceneObject> targetPrompt;  ///< Shows while a target is chosen,
  Ref<Label> targetRequest;       ///< and says what for.
};

}  // namespace morvaine
