#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/model/combat/combat_character.h"
#include "game/model/combat/server_emulator.h"
#include "game/model/content/dungeon_prototype.h"

namespace morvaine {

/// The current dungeon run and its encounter, advanced one step at a time by `NextRoundOrTurn`.
///
/// A round plays the pool positions in order, at each one the first side and then the other. The
/// first side alternates from round to round. The player's health lasts for the whole run.
class RuzedeZezoService final : public MorvaineAssetBase {
 public:
  enum class CombatStateEnum {
    PlayingTransitionAnimation,  ///< Travelling to the next encounter.
    WaitingForMobToAppear,
    ArrangingCards,  ///< The player may reorder the modules.
    RoundExecution,
    RoundAnimationsExecution,  ///< `roundLog` is rolled but not yet applied.
    MonsterDeathAnimation,
    MonsterKilledScreen,
    PlayerKilledMonsterLeaveAnimation,  ///< Out of health or of rounds.
    PlayerKilledScreen,
  };

  RuzedeZezoService() : MorvaineAssetBase("Combat Service") {}

  bool IsPlayerFirstTurn() const { return _isPlayerFirstTurn; }
  /// Also makes it that side's turn.
  void SetIsPlayerFirstTurn(bool value) { _isPlayerFirstTurn = isPlayersCurrentTurn = value; }
  bool AutoCombat() const { return _autoCombat; }
  /// Switching it on ends a target selection.
  void SetAutoCombat(bool value);
  CombatStateEnum CombatState() const { return _combatState; }
  void SetCombatState(CombatStateEnum state);
  /// Cards are being arranged or played.
  bool CombatStateMobOnScreen() const;
  /// Cards are being played.
  bool RoundExecutionStarted() const;

  /// The player is being asked for the target of `currentTargeter`.
  bool IsSelectingTarget() const { return currentTargeter.isSet; }
  /// Null when no target is being selected.
  std::shared_ptr<ModuleActionPrototype> TargeterActionPrototype();
  std::shared_ptr<ModuleActionState> TargeterActionState();
  /// The target is to be one of the player's own modules.
  bool TargetingPlayer();
  void StopTargetSeecting() { currentTargeter = {}; }

  CombatCharacter& GetCharacter(bool isPlayer);
  /// The side on which an action of the module in `slot` lands.
  CombatCharacter& SideTargetedBy(const ModulePoolKeyStruct& slot,
                                  const ModuleActionPrototype& action);
  /// These three give null for a key that names nothing.
  CombatCharacter* GetCharacter(const ModulePoolKeyStruct& key);
  std::shared_ptr<ModuleState> operator[](const ModulePoolKeyStruct& key);
  std::shared_ptr<ModulePrototype> GetModulePrototype(const ModulePoolKeyStruct& key);
  /// The slot whose turn it is.
  ModulePoolKeyStruct ActingSlot() const { return {turnIndex, isPlayersCurrentTurn}; }
  /// The slots that hold a module, in the order in which they act in this round.
  std::vector<ModulePoolKeyStruct> GetModulesQueue();

  /// Empty when the selected dungeon does not resolve.
  std::string DungeonName() const;
  /// Leaves for the sea behind the base gate. A dungeon that is missing or has no first encounter
  /// is reported in the pop-up instead.
  void StartDungeon(const SmartID<DungeonPrototype>& dungeon);

  /// The tick. It always marks the UI dirty, and does no more than that in the base, while either
  /// gate waits, or while a tutorial shows.
  void NextRoundOrTurn();

  // The steps of the tick.
  /// Travels to the encounter at `dungeonEncounterIndex`, or ends the run as won if there is none.
  void StartDungeonMob();
  void StartMobCombat();
  void StartCombatRound();
  /// Selects every module's action, and then chooses or asks for the acting slot's target.
  void UpdateTargeting();
  /// Aims the acting slot at the next module to act on the side that its action targets.
  void AutoSelectTarget();

  bool Inspect() override;

  MorvaineServerEmulataor ServerService;
  EnemyState enemy;
  PlayerState player;
  bool isPlayersCurrentTurn = false;
  int roundIndex = 0;
  int poolSize = -1;  ///< Of both sides.
  int turnIndex = 0;  ///< The pool position being played.
  DungeonId selectedDungeon;
  int dungeonEncounterIndex = 0;
  int roundLogVersion = 0;  ///< Raised with each new `roundLog`.
  std::optional<ModuleExecutionResult> roundLog;
  ModulePoolKeyStruct currentTargeter;

 private:
  /// Starts the death animations when either side has lost.
  bool TryEndEncounter();
  void EndRound();
  void RollTurn();
  void ApplyTurn();
  void CollectReward();
  void WinDungeon();
  void LoseDungeon();
  /// The acting slot's action, if that is about to be used and needs one module as its target.
  std::shared_ptr<ModuleActionPrototype> ActionInNeedOfTarget();

  bool _isPlayerFirstTurn = false;
  bool _autoCombat = false;
  CombatStateEnum _combatState = CombatStateEnum::ArrangingCards;
  bool _showPlayer = false;
  bool _showEnemy = false;
  bool _showTurn = false;
};

using CombatStateEnum = RuzedeZezoService::CombatStateEnum;
MORVAINE_ENUM_NAMES(CombatStateEnum, PlayingTransitionAnimation, WaitingForMobToAppear,
                    ArrangingCards, RoundExecution, RoundAnimationsExecution, MonsterDeathAnimation,
                    MonsterKilledScreen, PlayerKilledMonsterLeaveAnimation, PlayerKilledScreen);

}  // namespace morvaine
