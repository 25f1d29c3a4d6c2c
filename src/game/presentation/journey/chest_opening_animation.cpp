/*
 * Opens a chest on start by playing the opening animation and then the open idle, and offers
 * inspector buttons that play the animations one by one.
 */
#include "game/presentation/journey/chest_opening_animation.h"

#include "game/presentation/skeletal_animation_utils.h"
#include "inspector_gui/krin.h"

namespace morvaine {

using namespace SkeletalAnimationUtilsRuzedeZezo;

void JourneyDungeonChestOpeningAnimation::OnStart() {
  Play(chestAnimation, chestOpening, chestOpen);
}

bool JourneyDungeonChestOpeningAnimation::Inspect() {
  const krin::ChangeWatch changed;
  if (krin::Click("Closed Idle")) PlayLoop(chestAnimation, chestClosed);
  if (krin::Click("Open Idle").nl()) PlayLoop(chestAnimation, chestOpen);
  if (krin::Click("Open Anim").nl()) PlayOnce(chestAnimation, chestOpening);
  if (krin::Click("Open Anim ()=> Loop").nl()) {
    // The reference and the name are captured by copy, so the callback doesn't read this component
    // when the opening ends.
    PlayOnce(chestAnimation, chestOpening,
             [chest = chestAnimation, idle = chestOpen] { PlayLoop(chest, idle); });
  }
  if (krin::Click("Open->Loop Anim ").nl()) Play(chestAnimation, chestOpening, chestOpen);
  return changed;
}

}  // namespace morvaine
