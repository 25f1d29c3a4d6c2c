/*
 * Polls both gates in the late frame and starts the next round or turn when the combat gate
 * reports that its wait has finished.
 */
#include "game/presentation/animations_manager.h"

#include "game/model/combat/combat_service.h"
#include "inspector_gui/krin.h"

namespace morvaine {

void MorvaineAnimationsManager::OnLateFrame() {
  baseGateTransitionLock.CheckForWaitFinished();

  const bool fightInView = Screens().CurrentOverlay() == CurrentOverlayWindow::NoOverlayWindow &&
                           !Screens().ViewsOverlayed();
  // The test for an open view runs first, so a covered fight doesn't poll the gate and can't step
  // unseen.
  if (fightInView && combatTurnBlockingAnimationsLock.CheckForWaitFinished()) {
    CombatService().NextRoundOrTurn();
  }
}

bool MorvaineAnimationsManager::Inspect() {
  const krin::ChangeWatch changed;
  krin::toggleDefaultInspector(*this);
  krin::nl("Combat Delays:");
  krin::Nested_Inspect(&combatTurnBlockingAnimationsLock);
  return changed;
}

}  // namespace morvaine
