/*
 * Shows the sea while the player is away from the base and hides the change of encounter behind a
 * swim. Fill follows data changes, while OnFrame follows the combat state, joins the combat gate
 * for the swim and switches the props.
 */
#include "game/presentation/dungeon_scene.h"

#include "game/model/combat/combat_service.h"
#include "game/model/configuration.h"
#include "game/model/progression/progression_data.h"
#include "game/presentation/audio_manager.h"
#include "inspector_gui/krin.h"

namespace morvaine {

void MorvaineDungeonScene::Fill() {
  const bool atSea = !Progression().InTheBase();
  scenery->SetActive(atSea && !Screens().ViewsOverlayed());
  mobRoot->SetActive(atSea && !Screens().ViewsOverlayed());
  if (atSea) mobAnimator->Fill(*this);
}

void MorvaineDungeonScene::OnFrame() {
  const CombatStateEnum state = CombatService().CombatState();
  const int encounter = CombatService().dungeonEncounterIndex;
  AnimationGateLock& gate = Screens().CombatGate();
  // The swim joins a wait that is already running. The Contains test keeps it from starting again
  // after it has ended but the state hasn't moved on. Encounter 0 has nothing to swim from.
  if (gate.IsWaiting() && state == CombatStateEnum::PlayingTransitionAnimation && !_playing &&
      !gate.Contains(*this) && encounter != 0) {
    gate.Add(Ref<IAnimatedDelay>(this));
    PlayTransition();
  }

  if (encounter == 0 || state == CombatStateEnum::WaitingForMobToAppear) {
    for (int i = 0; i < std::ssize(dungeonProps); ++i) {
      // The props repeat in order: with three of them, encounter 4 shows number 1.
      dungeonProps[i]->SetActive(i == encounter % std::ssize(dungeonProps));
    }
  }
}

void MorvaineDungeonScene::PlayTransition() {
  using SkeletalAnimationUtilsRuzedeZezo::PlayOnce;
  Skeleton* skeleton = transitionAnimation->GetSkeleton();
  // Without a skeleton _playing stays false, so the gate isn't held for a swim that can't run.
  if (!skeleton) return;
  _playing = true;
  skeleton->timeScale = Config().combat.transitionAnimationTimeScale;
  transitionAnimation->SetEnabled(true);
  AudioSourceExtensions::Play(SoundEffects::SwimmingStart, 0.5f);

  const auto reveal = [this] {
    // Cleared before the last animation, so the fight may go on while the cover is still drawing
    // away.
    _playing = false;
    PlayOnce(transitionAnimation, finishHide, [this] { transitionAnimation->SetEnabled(false); });
    AudioSourceExtensions::Play(SoundEffects::SwimmingEnd, 0.5f);
  };
  PlayOnce(transitionAnimation, startHide,
           [this, reveal] { PlayOnce(transitionAnimation, keepHidden, reveal); });
}

bool MorvaineDungeonScene::Inspect() {
  const krin::ChangeWatch changed;
  if (transitionAnimation && krin::Click("Play Transition").nl()) PlayTransition();
  return changed;
}

}  // namespace morvaine
