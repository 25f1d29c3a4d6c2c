/*
 * Writes the state of the fight as text into three labels, once the base class has done its own
 * filling. The numbers are read from the combat service on each call, so a refresh needs nothing
 * but another Fill.
 */
#include "game/screens/prototype/prototype_combat_ui_controller.h"

#include "game/model/combat/combat_service.h"
#include "game/model/content/asset_catalogue.h"
#include "utilities/rich_text.h"

namespace morvaine {

void MorvainePrototypeCombatUiController::Fill() {
  using BwUtils::F;
  using DeRader::HtmlTagWrap;
  constexpr Color kRed{1, 0, 0};
  constexpr Color kGreen{0, 1, 0};
  constexpr Color kYellow{1, 0.92f, 0.016f};

  MorvaineCombatScreenManagerBase::Fill();
  RuzedeZezoService& combat = CombatService();
  nextTurnButton->SetObjectActive(!combat.IsSelectingTarget());

  const auto dungeon = combat.selectedDungeon.GetEntity();
  const auto mob = combat.enemy.mobReff.GetEntity();
  // The index counts from 0, so index 2 of five encounters reads (3/5). Without a dungeon the
  // total is 0.
  const std::string place =
      F("Dungeon {0} Encounter ({1}/{2})", combat.DungeonName(), combat.dungeonEncounterIndex + 1,
        dungeon ? dungeon->encounters.size() : 0);
  CombatStatus->SetText(HtmlTagWrap(place, kYellow) + "\n" +
                        HtmlTagWrap(mob ? mob->name : "", kRed) + "\n" +
                        F("Round: {0} Turn: {1}", combat.roundIndex, combat.turnIndex) + "\n");

  const std::string icon = MorvaineCombatAssetExtensions::GetEmojiTag(EmojiEnum::HP);
  const int health = combat.player.Health();
  const int most = combat.player.MaxHealth();
  // Health 30 of 120 gives 0.25, a quarter of the way from red to green. The floor of 1 prevents a
  // division by zero.
  const Color shade =
      Lerp(kRed, kGreen, static_cast<float>(health) / static_cast<float>(std::max(most, 1)));
  PlayerHealth->SetText(
      F("Player {0}{1}{2}/{3}", "\n", icon, HtmlTagWrap(std::to_string(health), shade), most));
  EnemyHealth->SetText(
      F("Enemy {0}{1}{2}/{3}", "\n", icon, combat.enemy.Health(), combat.enemy.MaxHealth()));
}

}  // namespace morvaine
