/*
 * Compares the UI's data version with the one a view last took, so several changes within a frame
 * cost one refill.
 */
#include "game/presentation/behaviour_base.h"

#include <utility>

namespace morvaine {

bool MorvaineBehaviourBase::TakeNewVersion(int32_t& shown) {
  const int32_t version = Screens().DataVersion();
  return std::exchange(shown, version) != version;
}

void MorvaineBehaviourBaseAutonomous::OnLateFrame() {
  if (TakeNewVersion(viewVersion)) Fill();
}

}  // namespace morvaine
