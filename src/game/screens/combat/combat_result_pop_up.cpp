/*
 * Shows the outcome of an encounter and, on a click, closes the pop-up and advances the combat.
 * Everything shown is read from the combat state before that click, while the finished encounter
 * is still the current one and its dungeon's successor is not yet unlocked by it.
 */
#include "game/screens/combat/combat_result_pop_up.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "game/model/combat/combat_service.h"
#include "game/model/content/asset_catalogue.h"
#include "game/model/content/prototypes_data_asset.h"
#include "game/model/progression/progression_data.h"

namespace morvaine {
namespace {

bool IsLastEncounter(const RuzedeZezoService& combat) {
  const auto dungeon = combat.selectedDungeon.GetEntity();
  // The index counts from zero, so with three encounters the last has index 2. With no dungeon
  // selected the answer is false.
  return dungeon && combat.dungeonEncounterIndex + 1 == std::ssize(dungeon->encounters);
}

std::string Summarise(const RuzedeZezoService& combat, bool won) {
  if (!won) {
    // Any loss with hull left is put down to the rounds running out.
    return combat.player.Health() <= 0
               ? "Your hull gave way.\nYou keep the cowries you have won."
               : "You ran out of rounds.\nYou keep the cowries you have won.";
  }
  if (IsLastEncounter(combat)) return combat.DungeonName() + " is cleared!";
  const auto mob = combat.enemy.mobReff.GetEntity();
  return (mob ? mob->name : "The enemy") + " is beaten.";
}

}  // namespace

void CombatResultPopUp::Fill() {
  const RuzedeZezoService& combat = CombatService();
  const bool won = combat.CombatState() == CombatStateEnum::MonsterKilledScreen;
  goodFrame->SetObjectActive(won);
  badFrame->SetObjectActive(!won);
  summary->SetText(Summarise(combat, won));
  if (won) {
    const auto mob = combat.enemy.mobReff.GetEntity();
    rewardValue->SetText(std::to_string(mob ? mob->reward : 0));
  }

  // A next dungeon is looked up only after the last encounter is won, and the result may be null.
  const auto next =
      won && IsLastEncounter(combat) ? Prototypes().DungeonAfter(combat.selectedDungeon) : nullptr;
  // A dungeon that is already unlocked is not announced again, as when an earlier one is replayed.
  const bool unlocks = next && !Progression()._unlockedDungeons[*next];
  dungeonUnlocked->SetActive(unlocks);
  if (!unlocks) return;
  dungeonName->SetText(next->name);
  dungeonImage->SetSprite(DeRader::TryGet(Assets().dungeonArt, next->id));
}

void CombatResultPopUp::OnClick() {
  Screens().ToggleCombatResult();
  CombatService().NextRoundOrTurn();
}

}  // namespace morvaine
