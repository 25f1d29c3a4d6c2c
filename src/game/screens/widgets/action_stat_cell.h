#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/model/content/asset_catalogue.h"
#include "game/presentation/behaviour_base.h"

namespace morvaine {

/// One stat line of an action: an icon, a value and perhaps an arrow.
class ModuleActionStatCell final : public MorvaineBehaviourBase {
 public:
  void FillEmpty();
  /// The action's main line. `mod` is the sum of the module's damage modifiers.
  void FillTargetStat(const ModuleActionPrototype& action, int mod);
  /// A `buff` other than 0 marks the value as raised or lowered. Without one, the sign of
  /// `arrowEffect` shows which way the action moves the stat.
  void Fill(ActionStatIcons stat, std::string valueText, int arrowEffect = 0, int buff = 0,
            bool upIsGood = true);
  void Fill(std::shared_ptr<Sprite> sprite, std::string valueText, std::string statName, int buff,
            int arrowEffect, bool upIsGood);

  Ref<Image> statIcon;
  Ref<Image> arrowIcon;  ///< On an object of its own.
  Ref<Label> value;
  Ref<Label> fullName;  ///< Optional.
  std::vector<Ref<Graphic>> additionalGraphics;
  bool IsUlt = false;

 private:
  void SetShown(bool shown);
};

}  // namespace morvaine
