/*
 * Turns polled game state into full-screen effects and tells a gate when it may stop waiting for
 * them. The scene change is a cycle of four states: `OnFrame` starts the closing and the opening,
 * and the callbacks at the end of each animation make the other two moves. The hit effects follow
 * the version number of the player's state, and lift their block on a skeleton event or at the end
 * of the newest effect. Both classes add themselves to their gate as an `IAnimatedDelay` when an
 * effect begins.
 */
#include "game/presentation/skeletal_controllers.h"

#include "engine/core/random.h"
#include "game/model/combat/combat_service.h"
#include "game/model/progression/progression_data.h"
#include "game/presentation/audio_manager.h"
#include "inspector_gui/krin.h"
#include "inspector_gui/skeleton_inspector.h"

namespace morvaine {

using SkeletalAnimationUtilsRuzedeZezo::PlayLoop;
using SkeletalAnimationUtilsRuzedeZezo::PlayOnce;

bool MorvaineSkeletalControllerBase::Inspect() { return krin::toggleDefaultInspector(*this); }

void MorvaineSceneChangeAnimation::OnFrame() {
  const bool waiting = Screens().BaseGate().IsWaiting();
  // Nothing is done while the state is `Closing` or `Opening`. A wait that begins during the
  // opening is picked up once the state is back at `Nothing`, if it still lasts.
  if (state == State::Nothing && waiting) {
    Close();
  } else if (state == State::WaitingClosed && !waiting) {
    Open();
  }
}

void MorvaineSceneChangeAnimation::Close() {
  Screens().BaseGate().Add(Ref<IAnimatedDelay>(this));
  // Read once and kept until the opening, so that the close, fill and open animations come from
  // the same set even if the player's place changes in between.
  _exiting = Progression().InTheBase();
  Log::Info(std::string("Gate ANimation. Is Exiting: ") + (_exiting ? "True" : "False"));
  state = State::Closing;
  AudioSourceExtensions::Play(SoundEffects::GateClose, 0.5f);
  // `PlayOnce` checks that the graphic is active before it plays, so the graphic, switched off
  // since the last opening, is enabled first.
  graphic->SetEnabled(true);
  // `WaitingClosed` is the state that `FinishedBlockingAnimation` looks for, so the gate hears of
  // the end only when the closing is over. The fill then loops until `Open` replaces it.
  const auto hold = [this] {
    state = State::WaitingClosed;
    PlayLoop(graphic, _exiting ? exitingFill : enteringFill);
  };
  // Passing the name picks the overload that also calls back for a missing or replaced animation,
  // so such a close does not leave the state at `Closing`.
  PlayOnce(graphic, (_exiting ? exitingClose : enteringClose).name, hold, this, /*setupPose=*/true);
}

void MorvaineSceneChangeAnimation::Open() {
  state = State::Opening;
  AudioSourceExtensions::Play(SoundEffects::GateOpen, 0.5f);
  PlayOnce(graphic, (_exiting ? exitingOpen : enteringOpen).name, [this] {
    state = State::Nothing;
    graphic->SetEnabled(false);
  });
}

bool MorvaineSceneChangeAnimation::Inspect() {
  const bool changed = MorvaineSkeletalControllerBase::Inspect();
  krin::InspectSkeleton(graphic);
  return changed;
}

std::string MorvaineHitsAnimations::GetAnimationName(CharacterAnimatedState state) {
  const auto& turn = CombatService().roundLog;
  using enum CharacterAnimatedState;
  switch (state) {
    case TakingHit:
      return "damage_screen_1";
    case Attacking:
      if (!turn || !turn->executed) return "";
      // An action on the player's own side has no strike to show: it gives the green screen when
      // it succeeds and the noise screen when it does not.
      if (!turn->IsSelf()) return "attack_physical_melee";
      return turn->isHit ? "green_screen" : "noise_screen";
    case Death:
      return "noise_screen";
    case AvoidingDamage:
      return BwUtils::F("block_screen_{0}", Random::Range(1, 4));
    case Acting:
      return "attack_physical_melee";
    default:
      return "";
  }
}

void MorvaineHitsAnimations::OnStart() {
  if (Skeleton* figure = skeleton->GetSkeleton()) {
    figure->onEvent.Add([this](const std::string& event) { OnEvent(event); });
  }
}

void MorvaineHitsAnimations::OnEvent(const std::string& event) {
  if (event != "attack" && event != "hit") {
    return Log::Error(BwUtils::F("Player Animation event {0} on is not processed", event));
  }
  Log::Info(event == "attack" ? "Player Attack Event Found" : "Player Hit Event Found");
  // Either event lifts the block while the animation is still playing. Any other event is logged
  // and leaves the block in place.
  _doneBlocking = true;
}

void MorvaineHitsAnimations::OnFrame() {
  // Returning before the exchange keeps the last version as it was, so a change made in the base
  // still counts as new on the first frame outside it.
  if (Progression().InTheBase()) return;
  const PlayerState& player = CombatService().player;
  // The exchange stores the new version and yields the old one, so a version is handled once.
  // Comparing versions and not states lets the same state play again when its version moves.
  if (std::exchange(_lastAnimatedState, player.characterStateVersion) ==
      player.characterStateVersion)
    return;
  if (player.CurrentState() == CharacterAnimatedState::Death) {
    AudioSourceExtensions::Play(SoundEffects::PlayerIsDead, 0.5f);
  }
  Play(player.CurrentState());
}

// Each effect that plays gets a number. If effect 4 replaces effect 3, the end of 3 compares 3
// with 4 and changes nothing, and the end of 4 sets the flag.
void MorvaineHitsAnimations::Play(CharacterAnimatedState state) {
  const std::string name = GetAnimationName(state);
  if (name.empty()) return;
  // Cleared before the gate is given this object, which would otherwise still report the previous
  // effect as finished.
  _doneBlocking = false;
  Screens().CombatGate().Add(Ref<IAnimatedDelay>(this));

  RuzedeZezoService& combat = CombatService();
  using enum CharacterAnimatedState;
  if (state == AvoidingDamage) AudioSourceExtensions::Play(SoundEffects::OnArmorOn);
  if (state == TakingHit) AudioSourceExtensions::Play(SoundEffects::OnRevuraDamaged);
  if (state == Attacking && combat.roundLog && !combat.roundLog->IsSelf()) {
    combat.enemy.SetCurrentState(combat.roundLog->isHit ? TakingHit : AvoidingDamage);
  }
  // The end of an effect that this one replaces must not release the gate.
  PlayOnce(skeleton, name,
           [this, effect = ++_effectsPlayed] { _doneBlocking |= effect == _effectsPlayed; });
}

bool MorvaineHitsAnimations::Inspect() {
  const krin::ChangeWatch changed;
  MorvaineSkeletalControllerBase::Inspect();
  // A state picked in the inspector goes through the same `Play` as a real change, so it also
  // holds the combat gate.
  if (krin::editEnum("State", _anim).nl()) Play(_anim);
  return changed;
}

}  // namespace morvaine
