/*
 * Writes who is fighting, who moves first and what the player should target, reading the combat
 * service afresh on every fill. The turn banners and the target prompt hang on the same flag, so
 * one is active exactly when the other is not.
 */
#include "game/screens/combat/combat_captions.h"

#include "engine/scene/scene_object.h"
#include "game/model/combat/combat_service.h"
#include "game/model/progression/progression_data.h"

namespace morvaine {
namespace {

// A missing prototype gives an empty name.
std::string NameOf(const auto& prototype) { return prototype ? prototype->name : ""; }

}  // namespace

void CombatCaptions::Fill() {
  RuzedeZezoService& combat = CombatService();
  const std::string enemy = NameOf(combat.enemy.mobReff.GetEntity());
  enemyName->SetText(enemy);
  vesselName->SetText(NameOf(Progression().Revura()));

  firstSide->SetObjectActive(combat.CombatState() == CombatStateEnum::ArrangingCards);
  firstSide->SetText(combat.IsPlayerFirstTurn() ? "You move first" : enemy + " moves first");

  turnBanners->SetActive(!combat.IsSelectingTarget());
  targetPrompt->SetActive(combat.IsSelectingTarget());
  // The current targeter is read only past this point, while a target is being chosen.
  if (!combat.IsSelectingTarget()) return;
  targetRequest->SetText(BwUtils::F("Choose {0} for {1}",
                                    combat.TargetingPlayer() ? "your own card" : "an enemy card",
                                    NameOf(combat.currentTargeter.ModulePrototype())));
}

}  // namespace morvaine
