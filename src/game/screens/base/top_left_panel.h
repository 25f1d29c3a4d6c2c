/*
 * Shows the player's cash with a dollar sign; outside the base the panel is still activated, but
 * its label keeps the text it had before.
 */
#pragma once

#include "engine/ui/label.h"
#include "game/model/progression/progression_data.h"
#include "game/presentation/behaviour_base.h"
#include "utilities/format.h"

namespace morvaine {

/// The cash, on the prototype home base.
class MorvaineTopLeftPanel final : public MorvaineBehaviourBase {
 public:
  void Fill() const {
    SetObjectActive(true);
    if (Progression().InTheBase())
      playerCash->SetText(BwUtils::F("{0}$", Progression().playerCash));
  }

  Ref<Label> playerCash;
};

}  // namespace morvaine
