#pragma once

#include "engine/ui/scroll_view.h"
#include "game/presentation/behaviour_base.h"

namespace morvaine {

/// Rustles while a scroll view's content moves.
class MorvaineScrollRect final : public MorvaineBehaviourBase {
 public:
  Ref<ScrollView> scroll;

 private:
  static constexpr float kSecondsBetweenSounds = 0.3f;

  void OnFrame() override;

  Vec2 lastPlayedSoundPos;
  float soundTimeGap = kSecondsBetweenSounds;
};

}  // namespace morvaine
