/*
 * Writes the combat service's round on a label, in the configured text colours.
 */
#include "game/screens/combat/round_label.h"

#include "engine/ui/label.h"
#include "game/model/combat/combat_service.h"
#include "game/model/configuration.h"

namespace morvaine {

void ShowRoundOn(Label& label) {
  const MorvaineCombatConfiguration& config = ServiceAccess::Config();
  const int round = ServiceAccess::CombatService().roundIndex;
  // The index counts from 0: with a last index of 4, index 0 reads "ROUND 1" and 4 or more reads
  // "LAST ROUND".
  const bool isLast = round >= config.combat.lastRoundIndex;
  label.SetText(isLast ? "LAST ROUND" : BwUtils::F("ROUND {0}", round + 1));
  label.SetColor(isLast ? config.textColors.debuff : config.textColors.normal);
}

}  // namespace morvaine
