#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/presentation/behaviour_base.h"

namespace morvaine {

/// Tells how an encounter ended.
class CombatResultPopUp final : public MorvaineBehaviourBase {
 public:
  void Fill();
  /// Closes it, and collects the reward or goes home.
  void OnClick();

  Ref<RectTransform> goodFrame;
  Ref<RectTransform> badFrame;
  Ref<Label> summary;  ///< What was won, or why it was lost.
  Ref<Label> rewardValue;

  /// Announces the dungeon that the click is going to unlock.
  Ref<SceneObject> dungeonUnlocked;
  Ref<Image> dungeonImage;
  Ref<Label> dungeonName;
};

}  // namespace morvaine
