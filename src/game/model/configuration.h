#pragma once

#include "engine/math/color.h"
#include "game/model/service_access.h"

namespace morvaine {

/// The designers' tuning. `InstallShippedServices` sets the values that the game ships with.
class MorvaineCombatConfiguration final : public MorvaineAssetBase {
 public:
  struct HomeBaseConfig {
    bool enableResearchInBestiary = false;
  };

  struct CombatConfig final : IKRIN {
    bool Inspect() override;

    bool canSelectModuleAttack = false;  ///< On the debug combat screen only.
    bool canSelectTargetMidCombat = true;
    float turnsGap = 0.6f;   ///< Seconds.
    int lastRoundIndex = 9;  ///< A fight that outlasts this round, counted from 0, is lost.
    float transitionAnimationTimeScale = 1.5f;
    float mapMarkerSpeed = 30;
  };

  /// The frames of module cards.
  struct ModuleColors {
    Color empty, enemy, healOrHot, damage, dot;
  };

  struct TextColors {
    Color normal, ultAttack, baseAttack, buff, debuff;
  };

  MorvaineCombatConfiguration() : MorvaineAssetBase("Config") {}

  bool Inspect() override;

  HomeBaseConfig homeBase;
  CombatConfig combat;
  ModuleColors moduleColors;
  TextColors textColors;
  bool showInspectorButton = false;  ///< Also enables the keys that change the time scale.
};

}  // namespace morvaine
