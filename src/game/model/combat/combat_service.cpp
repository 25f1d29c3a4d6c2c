/*
 * Runs a dungeon as a state machine that NextRoundOrTurn moves forward one step per call.
 * StartDungeon leads to StartDungeonMob, which picks the encounter, and StartMobCombat resets both
 * sides for the fight. Each round then alternates between RollTurn, which computes a turn and
 * starts its animation, and ApplyTurn, which puts the result into effect. TryEndEncounter breaks
 * the cycle on a death or at the round limit, after which the next mob, a victory or a defeat
 * follows. The screen gates hold back further steps while they wait.
 */
#include "game/model/combat/combat_service.h"

#include <algorithm>

#include "animation_ui/animation_gate.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/model/analytics/analytic_manager.h"
#include "game/model/configuration.h"
#include "game/model/content/prototypes_data_asset.h"
#include "game/model/progression/progression_data.h"

namespace morvaine {
namespace {

using enum CombatStateEnum;

/// Clearing the dungeon of this id wins the game.
constexpr int kFinalDungeon = 3;
constexpr std::string_view kNoDungeonMessage = "No Dungeon Data Found";

/// Unset where the dungeon has ended.
MobId EncounterOf(const SmartID<DungeonPrototype>& dungeon, int index) {
  const auto prototype = dungeon.GetEntity();
  return prototype ? DeRader::TryGet(prototype->encounters, index) : MobId();
}

bool IsPlayable(const SmartID<DungeonPrototype>& dungeon) {
  // Only the first encounter is checked, so a dungeon that is missing or has no encounters is
  // refused before a run begins.
  return EncounterOf(dungeon, 0).index >= 0;
}

void Play(SoundEffects sound, float volume = 1) {
  ServiceAccess::Screens().PlaySound(sound, volume);
}

void ReturnToBase() {
  // The move to the base is handed to the gate as a callback rather than made at once.
  ServiceAccess::Screens().BaseGate().StartWait(
      [] { ServiceAccess::Progression().SetInTheBase(true); });
}

}  // namespace

void RuzedeZezoService::SetAutoCombat(bool value) {
  _autoCombat = value;
  // Automatic play picks its own targets, so a choice still waiting for the player is dropped.
  if (value) StopTargetSeecting();
}

void RuzedeZezoService::SetCombatState(CombatStateEnum state) {
  // Must compare before the assignment below. Setting the same state again does not mark the
  // layout, so callers that need a redraw anyway ask for it themselves.
  if (state != _combatState) Screens().LayoutSetDirty();
  _combatState = state;
}

bool RuzedeZezoService::CombatStateMobOnScreen() const {
  return _combatState == ArrangingCards || RoundExecutionStarted();
}

bool RuzedeZezoService::RoundExecutionStarted() const {
  // Covers both halves of a turn, the computing and the animating, between which the state
  // switches back and forth.
  return _combatState == RoundExecution || _combatState == RoundAnimationsExecution;
}

std::shared_ptr<ModuleActionPrototype> RuzedeZezoService::TargeterActionPrototype() {
  return IsSelectingTarget() ? player.GetSelectedAction(currentTargeter) : nullptr;
}

std::shared_ptr<ModuleActionState> RuzedeZezoService::TargeterActionState() {
  const auto state = (*this)[currentTargeter];
  return state ? state->SelectedActionState() : nullptr;
}

bool RuzedeZezoService::TargetingPlayer() {
  const auto action = TargeterActionPrototype();
  return action && action->TargetsOwnSide();
}

CombatCharacter& RuzedeZezoService::GetCharacter(bool isPlayer) {
  if (isPlayer) return player;
  return enemy;
}

CombatCharacter* RuzedeZezoService::GetCharacter(const ModulePoolKeyStruct& key) {
  return key.isSet ? &GetCharacter(key.isPlayer) : nullptr;
}

CombatCharacter& RuzedeZezoService::SideTargetedBy(const ModulePoolKeyStruct& slot,
                                                   const ModuleActionPrototype& action) {
  // Equal flags mean the player's side. An enemy slot with an attack compares false with false and
  // gives the player; a player slot with an attack compares true with false and gives the enemy.
  return GetCharacter(slot.isPlayer == action.TargetsOwnSide());
}

std::shared_ptr<ModuleState> RuzedeZezoService::operator[](const ModulePoolKeyStruct& key) {
  return key.isSet ? GetCharacter(key.isPlayer).GetModuleState(key) : nullptr;
}

std::shared_ptr<ModulePrototype> RuzedeZezoService::GetModulePrototype(
    const ModulePoolKeyStruct& key) {
  return key.isSet ? GetCharacter(key.isPlayer).GetModulePrototype(key) : nullptr;
}

std::vector<ModulePoolKeyStruct> RuzedeZezoService::GetModulesQueue() {
  std::vector<ModulePoolKeyStruct> queue;
  for (int position = 0; position < poolSize; ++position) {
    // At each position the side that goes first this round comes before the other. With a poolSize
    // of 2 and the player first, the order is player 0, enemy 0, player 1, enemy 1, less the empty
    // positions.
    for (const bool isPlayer : {_isPlayerFirstTurn, !_isPlayerFirstTurn}) {
      if (GetModulePrototype({position, isPlayer})) queue.emplace_back(position, isPlayer);
    }
  }
  return queue;
}

void RuzedeZezoService::StartDungeon(const SmartID<DungeonPrototype>& dungeon) {
  if (!IsPlayable(dungeon)) return Screens().ShowPopUp(kNoDungeonMessage);
  selectedDungeon.index = dungeon.index;
  dungeonEncounterIndex = 0;
  // Health is refilled only here for the player, once per dungeon, so damage lasts through all its
  // encounters.
  player.ResetCharacter();
  SetCombatState(PlayingTransitionAnimation);

  Screens().BaseGate().StartWait([self = Ref<RuzedeZezoService>(this)] {
    Screens().SetCurrentOverlay(CurrentOverlayWindow::NoOverlayWindow);
    // A refresh may have emptied the dungeon while the gate closed.
    const bool playable = IsPlayable(self->selectedDungeon);
    // The second check decides where the player ends up: a dungeon that is no longer playable
    // leaves them in the base with a message.
    Progression().SetInTheBase(!playable);
    if (!playable) return Screens().ShowPopUp(kNoDungeonMessage);
    self->StartDungeonMob();
  });

  Screens().LayoutSetDirty();
  Analytics().OnDungeonEnter(DungeonName());
  Analytics().OnDungeonStartEvent();
}

void RuzedeZezoService::NextRoundOrTurn() {
  IGameScreens& screens = Screens();
  screens.LayoutSetDirty();
  // A step taken while a gate waits would skip the animation and change state under it, so the
  // call is dropped, not queued.
  if (screens.CombatGate().IsWaiting() || screens.BaseGate().IsWaiting() ||
      Progression().InTheBase() || screens.IsTutorialShowing()) {
    return;
  }

  switch (_combatState) {
    case PlayingTransitionAnimation:
      return StartMobCombat();
    case WaitingForMobToAppear:
      return StartCombatRound();
    case ArrangingCards:
      // The inspector or an earlier effect may already have decided the fight, so this is tested
      // before any turn is rolled.
      if (TryEndEncounter()) return;
      SetCombatState(RoundExecution);
      Play(SoundEffects::OnCombatHitExchangeStart);
      return UpdateTargeting();
    case RoundExecution:
      // ApplyTurn returns to this state without testing for deaths, so a lethal turn is noticed
      // here on the following step.
      if (TryEndEncounter()) return;
      // With a poolSize of 3, a turnIndex of 0 to 2 rolls another turn and 3 closes the round.
      return turnIndex >= poolSize ? EndRound() : RollTurn();
    case RoundAnimationsExecution:
      return ApplyTurn();
    case MonsterDeathAnimation:
      SetCombatState(MonsterKilledScreen);
      return screens.ToggleCombatResult();
    case MonsterKilledScreen:
      // Has to come first, as it advances dungeonEncounterIndex, which StartDungeonMob uses to
      // pick the next mob.
      CollectReward();
      return StartDungeonMob();
    case PlayerKilledMonsterLeaveAnimation:
      screens.ToggleCombatResult();
      return SetCombatState(PlayerKilledScreen);
    case PlayerKilledScreen:
      return LoseDungeon();
  }
  Log::Error(BwUtils::F("Combat state not implemented: {0}", _combatState));
}

void RuzedeZezoService::StartDungeonMob() {
  if (!IsPlayable(selectedDungeon)) {
    Screens().ShowPopUp(kNoDungeonMessage);
    if (Progression().inTheSea) ReturnToBase();
    return;
  }
  const MobId mob = EncounterOf(selectedDungeon, dungeonEncounterIndex);
  // An unset id means the index has passed the last encounter, so the dungeon is won.
  if (mob.index < 0) return WinDungeon();

  enemy.mobReff.CopyFrom(mob);
  Progression()._mobEncountered.Set(mob, true);
  // A set id without a prototype still starts the fight. Its mob has 0 health, so a living player
  // wins at the first check and collects a reward of 0.
  if (!mob.GetEntity()) Screens().ShowPopUp(BwUtils::F("Mob {0} not found", mob.index));
  enemy.ResetCharacter();
  SetCombatState(PlayingTransitionAnimation);
  Screens().CombatGate().StartWait();
}

void RuzedeZezoService::StartMobCombat() {
  _autoCombat = false;
  StopTargetSeecting();
  // Both pools take the larger module count, so positions line up across the sides and the shorter
  // side has empty ones. This must be known before the two resets below.
  poolSize = std::max(enemy.GetModulesCount(), player.GetModulesCount());
  player.ResetBattle(poolSize);
  enemy.ResetBattle(poolSize);
  roundIndex = 0;
  turnIndex = 0;
  SetIsPlayerFirstTurn(Random::Range(1, 100) > 50);
  SetCombatState(WaitingForMobToAppear);
  Screens().CombatGate().StartWait([] { Log::Info(" Waiting for mob to appear is done"); });
  Screens().LayoutSetDirty();
}

void RuzedeZezoService::StartCombatRound() {
  turnIndex = 0;
  // Automatic play skips the arranging step and goes straight to execution.
  SetCombatState(_autoCombat ? RoundExecution : ArrangingCards);
  if (!_autoCombat) Play(SoundEffects::OnArrangeCards);
  player.OnStartRound();
  enemy.OnStartRound();
  // Comes last, so that actions are chosen from module states that have already seen the round
  // start.
  UpdateTargeting();
}

void RuzedeZezoService::UpdateTargeting() {
  Screens().LayoutSetDirty();
  // Once either side is down no choice matters, and the next step ends the encounter.
  if (player.Health() <= 0 || enemy.Health() <= 0) return;
  // Actions are selected before targets, because the selected action decides whether a target is
  // needed and on which side.
  player.AutoSelectAttack();
  enemy.AutoSelectAttack();
  // The player is asked only on their own turn and outside automatic play; otherwise a target is
  // found at once.
  if (_autoCombat || !isPlayersCurrentTurn) return AutoSelectTarget();
  if (!Config().combat.canSelectTargetMidCombat || !RoundExecutionStarted() ||
      IsSelectingTarget()) {
    return;
  }

  const auto action = ActionInNeedOfTarget();
  if (!action) return;
  const ModulePoolKeyStruct slot = ActingSlot();
  const auto actionState = (*this)[slot]->SelectedActionState();
  const bool hasCandidate =
      std::ranges::any_of(SideTargetedBy(slot, *action).GetModulePoolKeys(),
                          [this](const auto& key) { return GetModulePrototype(key) != nullptr; });
  // The flag is set when the question is raised, not when it is answered, so the same action state
  // does not raise it again while the flag stands. A side without modules raises no question, as
  // there would be nothing to pick.
  if (actionState->setByPlayer || !hasCandidate) return;
  actionState->setByPlayer = true;
  currentTargeter = slot;
  Play(SoundEffects::OnSelectTarget);
}

void RuzedeZezoService::AutoSelectTarget() {
  const auto action = ActionInNeedOfTarget();
  if (!action) return;
  const ModulePoolKeyStruct slot = ActingSlot();
  const CombatCharacter& side = SideTargetedBy(slot, *action);
  // True when the slot's side goes first and aims at the opponent, whose module at this same
  // position has yet to act this turn. Otherwise the search starts one position further on.
  const bool actsNext = !action->TargetsOwnSide() && slot.isPlayer == _isPlayerFirstTurn;
  const int first = actsNext ? turnIndex : turnIndex + 1;
  for (int step = 0; step < poolSize; ++step) {
    // The modulo wraps the search round the pool. With a poolSize of 3 and a turnIndex of 2, a
    // slot that goes second starts at 3 % 3 = 0 and then tries 1 and 2. If no position holds a
    // module, the previous target stays.
    const ModuleStateKey module = side[ModulePoolKeyStruct((first + step) % poolSize, side)];
    if (side.GetModulePrototype(module)) {
      return (*this)[slot]->SelectedActionState()->SetTargetedModule(module);
    }
  }
}

std::shared_ptr<ModuleActionPrototype> RuzedeZezoService::ActionInNeedOfTarget() {
  const ModulePoolKeyStruct slot = ActingSlot();
  auto action = GetCharacter(slot.isPlayer).GetSelectedAction(slot);
  if (!action ||
      action->moduleTargeting != ModuleActionPrototype::ModuleTargeting::selectedTargetsModule) {
    return nullptr;
  }
  const auto state = (*this)[slot];
  // An action that is cooling down or whose module is stunned counts as needing no target, so
  // neither the player nor the automatic search deals with it.
  return state->SelectedActionState()->cooldown > 0 || state->IsStunned() ? nullptr : action;
}

bool RuzedeZezoService::TryEndEncounter() {
  // The player's defeat is tested first, so a fight in which both fall is lost. Rounds count from
  // 0: with a lastRoundIndex of 9, the tenth round is still played and a roundIndex of 10 loses.
  if (player.Health() <= 0 || roundIndex > Config().combat.lastRoundIndex) {
    SetCombatState(PlayerKilledMonsterLeaveAnimation);
    player.SetCurrentState(CharacterAnimatedState::Death);
    enemy.SetCurrentState(CharacterAnimatedState::Disappear);
    Screens().CombatGate().StartWait();
    return true;
  }
  if (enemy.Health() > 0) return false;
  SetCombatState(MonsterDeathAnimation);
  enemy.SetCurrentState(CharacterAnimatedState::Death);
  Log::Info("Mob Died");
  Screens().CombatGate().StartWait([] { Play(SoundEffects::EnemyDefeated); });
  return true;
}

void RuzedeZezoService::EndRound() {
  // Cooldowns drop and the starting side flips before StartCombatRound, whose choice of actions
  // and targets depends on both.
  player.OnRoundEnd();
  enemy.OnRoundEnd();
  SetIsPlayerFirstTurn(!_isPlayerFirstTurn);
  ++roundIndex;
  StartCombatRound();
}

void RuzedeZezoService::RollTurn() {
  // The result is kept in roundLog while the animation plays, and ApplyTurn puts it into effect
  // later. The raised version tells a new log from the last one.
  roundLog = ServerService.CalculateNextTurn();
  ++roundLogVersion;
  if (roundLog->executed) {
    GetCharacter(isPlayersCurrentTurn).SetCurrentState(CharacterAnimatedState::Attacking);
  }
  SetCombatState(RoundAnimationsExecution);
  Screens().CombatGate().StartWait();
}

void RuzedeZezoService::ApplyTurn() {
  Play(SoundEffects::SoftBoom);
  // The log can be absent, for instance when the inspector sets this state directly.
  if (roundLog) ServerService.Apply(*roundLog);
  // Runs while the state is still RoundAnimationsExecution, which RoundExecutionStarted also
  // accepts, so the player can be asked for a target at this point.
  UpdateTargeting();
  roundLog.reset();
  SetCombatState(RoundExecution);
}

void RuzedeZezoService::CollectReward() {
  const auto mob = enemy.mobReff.GetEntity();
  const int reward = mob ? mob->reward : 0;
  Analytics().OnWealthEvent(reward);
  // Reported before the index goes up, so the step names the encounter that was just won.
  Analytics().OnDungeonStep(DungeonName(), dungeonEncounterIndex, true);

  RuzedeZezoProgressionData& progression = Progression();
  progression.playerCash = limits::Add(progression.playerCash, reward);
  ++dungeonEncounterIndex;
  Purchases& defeats = progression._mobDefeated;
  // mobReff still names the beaten mob, since StartDungeonMob replaces it only after this method
  // returns.
  defeats.Set(enemy.mobReff, limits::Add(defeats[enemy.mobReff], 1));
}

void RuzedeZezoService::WinDungeon() {
  // The unlock comes before Save so that the saved game includes it. After the last dungeon there
  // is nothing to unlock.
  if (const auto next = Prototypes().DungeonAfter(selectedDungeon)) {
    Progression()._unlockedDungeons.Set(*next, true);
  }
  Play(SoundEffects::Victory, 0.5f);
  Progression().Save();
  Analytics().OnDungeonExit(DungeonName());
  Analytics().OnDungeonVictory(DungeonName());
  if (selectedDungeon.index == kFinalDungeon) Analytics().OnGameWin();
  ReturnToBase();
}

void RuzedeZezoService::LoseDungeon() {
  // Saving and the return to the base wait for the gate, while the events below are sent at once.
  // Cash from earlier encounters is not taken back.
  Screens().BaseGate().StartWait([] {
    Progression().Save();
    Progression().SetInTheBase(true);
  });
  Analytics().OnDungeonStep(DungeonName(), dungeonEncounterIndex, false);
  Analytics().OnDeath(DungeonName(), dungeonEncounterIndex);
}

std::string RuzedeZezoService::DungeonName() const {
  const auto dungeon = selectedDungeon.GetEntity();
  // Gives an empty name if the dungeon no longer resolves, so the analytics calls need no check of
  // their own.
  return dungeon ? dungeon->name : "";
}

}  // namespace morvaine
