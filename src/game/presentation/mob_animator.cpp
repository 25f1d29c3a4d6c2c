/*
 * Keeps one skeleton for the enemy of the current encounter and plays the enemy's state on it. The
 * scene calls Fill after data changes to spawn or replace the skeleton; OnFrame then watches the
 * state's version and calls Play. Every animation but idle joins the combat gate, which is
 * released by an impact event or by the animation's end. The request version ties callbacks to the
 * Play that started them, so a late callback of a replaced animation does nothing.
 */
#include "game/presentation/mob_animator.h"

#include "engine/core/random.h"
#include "game/model/combat/combat_service.h"
#include "game/model/content/asset_catalogue.h"
#include "game/model/progression/progression_data.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/dungeon_scene.h"
#include "game/presentation/skeletal_animation_utils.h"
#include "inspector_gui/krin.h"

namespace morvaine {
namespace {

using State = CharacterAnimatedState;

constexpr float kActionTimeScale = 1.5f;

std::string AnimationName(State state) {
  switch (state) {
    case State::Idle:
      return Random::Range(0, 10) < 6 ? "idle_2" : "idle_1";
    case State::Appear:
      return "appear";
    case State::Disappear:
      return "disappear";
    case State::Death:
      return "death";
    case State::TakingHit:
      return "hit_1";
    case State::Attacking:
    case State::Acting:
      return "attack_1";
    case State::AvoidingDamage:
      return "miss";
  }
  Log::Info(BwUtils::F("{0} not implemented", EnumName(state)));
  return "hit_1";
}

// These states are not followed by idle, run at normal speed and get a longer limit than a hit or
// an attack.
bool Leaves(State state) { return state == State::Disappear || state == State::Death; }

}  // namespace

void MorvaineMobAnimator::Despawn() {
  if (skeletonInstance) Destroy(std::exchange(skeletonInstance, nullptr)->GetObject());
  // The callbacks of its animations are void now.
  ++_requestVersion;
  // With no mob left there is nothing for the gate to wait for.
  _finishedPlaying = true;
}

void MorvaineMobAnimator::Fill(MorvaineDungeonScene& scene) {
  _scene = scene;
  RuzedeZezoService& combat = CombatService();
  // Fill runs after each data change, so without this test the mob would respawn and appear again
  // during its own fight.
  if (skeletonInstance && currentMob.SameAs(combat.enemy.mobReff) &&
      _encounter == combat.dungeonEncounterIndex) {
    return;
  }
  // The old mob goes even when the new one isn't due yet. The skeleton is then null, so a later
  // Fill passes the test above and tries again.
  Despawn();
  const bool due = combat.CombatStateMobOnScreen() ||
                   combat.CombatState() == CombatStateEnum::WaitingForMobToAppear;
  if (!due || Screens().BaseGate().IsWaiting() || !actualMobRoot->IsActiveSelf()) return;

  currentMob.CopyFrom(combat.enemy.mobReff);
  _encounter = combat.dungeonEncounterIndex;
  const auto mob = currentMob.GetEntity();
  if (!mob) return;
  const auto& figures = Assets().skeletonAnimation;
  const auto entry =
      std::ranges::find(figures, mob->name, &RuzedeZezoAssets::TaggedSkeletonAnimation::mobName);
  if (entry == figures.end() || !entry->skeleton) return;

  skeletonInstance = entry->skeleton.Instantiate(actualMobRoot.Get());
  Skeleton* skeleton = skeletonInstance->GetSkeleton();
  if (!skeleton) return;
  skeleton->onEvent.Add([this](const std::string& event) { EventHandler(event); });
  skeleton->flipX = Random::Range(0, 10) > 5;
  skeletonInstance->GetTransform().SetLocalScale(MobScalteModificator);
  // Taking the version here keeps OnFrame from seeing the present state as a change and cutting
  // off the appearance.
  _lastAnimatedState = combat.enemy.characterStateVersion;
  Play(State::Appear);
  skeleton->Advance(0);
}

void MorvaineMobAnimator::Play(State state, int32_t request) {
  if (request != _requestVersion) return;
  Skeleton* skeleton = skeletonInstance ? skeletonInstance->GetSkeleton() : nullptr;
  // Marked as finished before the skeleton is checked, so a missing skeleton can't hold the gate.
  // Idle leaves it that way, as its loop has no end to wait for.
  const bool wasFinished = std::exchange(_finishedPlaying, true);
  if (!skeleton) return Log::Error("No Skeleton Instance");
  if (!wasFinished) {
    Log::Error(BwUtils::F("Stopping {0} mob animation with next one: {1}", EnumName(_lastAnimation),
                          EnumName(state)));
  }

  _lastAnimation = state;
  const std::string name = AnimationName(state);
  skeleton->timeScale = state == State::Idle || Leaves(state) ? 1 : kActionTimeScale;
  if (state == State::Idle)
    return SkeletalAnimationUtilsRuzedeZezo::PlayLoop(skeletonInstance, name);
  if (Leaves(state)) AudioSourceExtensions::Play(SoundEffects::OnCriticalHit);

  // Cleared before joining the gate, which would otherwise be told that the animation is already
  // over.
  _finishedPlaying = false;
  Screens().CombatGate().Add(Ref<IAnimatedDelay>(this));
  Log::Info(BwUtils::F("Mob is Blocking by {0} Animation", name));
  const auto onDone = [this, state, request, name] {
    if (request != _requestVersion) return;
    // Set before idle is played, so that Play doesn't report the ended animation as interrupted.
    _finishedPlaying = true;
    if (Leaves(state)) return;
    Log::Info("Finished " + name);
    // Idle reuses the request number. Raising it here would be needless, and a newer Play has
    // already been ruled out above.
    Play(State::Idle, request);
  };
  SkeletalAnimationUtilsRuzedeZezo::PlayOnce(skeletonInstance, name, onDone, this);
}

void MorvaineMobAnimator::OnFrame() {
  if (!skeletonInstance) return;
  if (Progression().InTheBase()) return Despawn();
  const EnemyState& enemy = CombatService().enemy;
  // Visibility is tested first, so a change made while the mob is hidden is not used up and plays
  // once it shows again. Of several changes, just the latest state is played.
  if (skeletonInstance->IsObjectActiveInHierarchy() &&
      std::exchange(_lastAnimatedState, enemy.characterStateVersion) !=
          enemy.characterStateVersion) {
    Play(enemy.CurrentState());
  }
}

void MorvaineMobAnimator::EventHandler(const std::string& event) {
  if (event != "attack" && event != "hit") {
    return Log::Error(BwUtils::F("Animation event {0} on {1} is not processed", event,
                                 skeletonInstance ? skeletonInstance->Name() : Name()));
  }
  RuzedeZezoService& combat = CombatService();
  // The player's reaction is timed to the blow itself: a hit gives TakingHit and a miss
  // AvoidingDamage. Enemy actions on itself leave the player's state alone.
  if (event == "attack" && combat.roundLog && !combat.roundLog->IsSelf()) {
    combat.player.SetCurrentState(combat.roundLog->isHit ? State::TakingHit
                                                         : State::AvoidingDamage);
  }
  // Releases the gate at the impact; the rest of the animation plays on and still ends in idle.
  _finishedPlaying = true;
}

bool MorvaineMobAnimator::FinishedBlockingAnimation() {
  const bool hidden = !IsObjectActiveInHierarchy();
  if (hidden) Log::Info("Returning as finished because mob is hidden");
  // The versions must match as well. Otherwise the gate could open between a change of state and
  // the frame in which OnFrame starts its animation.
  return hidden ||
         (_finishedPlaying && _lastAnimatedState == CombatService().enemy.characterStateVersion);
}

float MorvaineMobAnimator::GetMaxAnimationTime() {
  return _lastAnimation == State::Appear ? 4 : Leaves(_lastAnimation) ? 3 : 1.5f;
}

bool MorvaineMobAnimator::Inspect() {
  State state = _lastAnimation;
  const bool changed = krin::editEnum("Anim", state).nl();
  if (changed) Play(state);
  return changed;
}

}  // namespace morvaine
