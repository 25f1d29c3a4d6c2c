/*
 * Starts animations on a skeleton and, where the caller wants to know the end, runs a routine that
 * polls the playback's flags once a frame. There are two such routines. The one that takes a plain
 * name logs an unknown animation and treats replacement as an ending. The one that takes an
 * `AnimationReference` does not catch that error and drops the callback on replacement. The public
 * functions check or enable the component and choose the object that runs the routine, and the
 * intro-and-idle pair passes a callback that starts the loop.
 */
#include "game/presentation/skeletal_animation_utils.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/skeleton/skeleton_graphic.h"

namespace morvaine::SkeletalAnimationUtilsRuzedeZezo {
namespace {

constexpr float kSetupMixSeconds = 0.05f;
constexpr float kUnknownDuration = 0.1f;

void Finish(const OnDone& onDone) {
  if (onDone) onDone();
}

const Animation* FindAnimation(const SkeletonPlayer& component, std::string_view name) {
  const Skeleton* skeleton = component.GetSkeleton();
  return skeleton ? skeleton->Data().FindAnimation(name) : nullptr;
}

/// Null when there is no skeleton, or no such animation, which is logged.
std::shared_ptr<const Playback> TryPlayOnce(SkeletonPlayer& component, std::string_view name,
                                            bool setupPose) {
  Skeleton* skeleton = component.GetSkeleton();
  if (!skeleton) return nullptr;
  component.AsComponent().SetEnabled(true);
  // The empty animation has to be played before the named one. The other way round, it would be
  // the last thing played and would take the place of the animation that was asked for.
  if (setupPose) skeleton->PlayEmpty(kSetupMixSeconds);
  try {
    return skeleton->Play(name, /*loop=*/false);
  } catch (const std::invalid_argument& error) {
    Log::Error(std::string(name) + "|" + error.what());
    return nullptr;
  }
}

// The arguments are held by value because the routine outlives the call that started it: a view of
// the caller's string could dangle by the next frame.
Routine SkeletalAnimation(Ref<SkeletonPlayer> component, std::string name, OnDone onDone,
                          bool setupPose) {
  // A null playback skips the loop below, so a missing component, skeleton or animation reaches
  // `onDone` without waiting for a frame.
  const auto playback = component ? TryPlayOnce(*component, name, setupPose) : nullptr;
  while (playback && !playback->completed && !playback->ended) co_await NextFrame{};
  Finish(onDone);
}

Routine SkeletalAnimation(Ref<SkeletonPlayer> component, AnimationReference animation,
                          OnDone onDone) {
  if (Skeleton* skeleton = component->GetSkeleton()) {
    const auto playback = skeleton->Play(animation.name, /*loop=*/false);
    // `completed` is tested before `ended`, so a playback with both flags set still calls back.
    // One that has only ended leaves through `co_return` and skips `Finish`.
    while (!playback->completed) {
      if (playback->ended) co_return;
      co_await NextFrame{};
    }
  } else {
    Log::Error("No Animation State");
  }
  Finish(onDone);
}

}  // namespace

void PlayLoop(const Ref<SkeletonPlayer>& component, std::string_view name) {
  Skeleton* skeleton = component ? component->GetSkeleton() : nullptr;
  if (!skeleton) return Log::Error("No animation state to play " + std::string(name));
  skeleton->Play(name, /*loop=*/true);
}

void PlayLoop(const Ref<SkeletonPlayer>& component, const AnimationReference& animation) {
  PlayLoop(component, animation.name);
}

void PlayOnce(const Ref<SkeletonPlayer>& component, std::string_view name, OnDone onDone,
              Component* routineRoot, bool setupPose) {
  if (!component) Log::Error("No animation state provided");
  // An inactive component takes the same way out as a missing one, but without a log entry.
  // `onDone` then runs inside this call, before `PlayOnce` returns.
  if (!component || !component->CheckActive()) return Finish(onDone);
  Component& root = routineRoot ? *routineRoot : component->AsComponent();
  root.StartRoutine(SkeletalAnimation(component, std::string(name), std::move(onDone), setupPose));
}

void PlayOnce(const Ref<SkeletonPlayer>& component, const AnimationReference& animation,
              OnDone onDone) {
  component->AsComponent().StartRoutine(SkeletalAnimation(component, animation, std::move(onDone)));
}

RoutineHandle Play(const Ref<SkeletonPlayer>& player, std::string_view intro, std::string_view idle,
                   bool setupPose) {
  // The lambda runs after the intro, when the caller's view may no longer be valid, so it keeps
  // its own string.
  const OnDone loopIdle = [player, idle = std::string(idle)] { PlayLoop(player, idle); };
  // The player runs its own wait, so it is enabled before the routine is handed to it.
  player->AsComponent().SetEnabled(true);
  // An intro that the skeleton does not have is logged, and the idle loop starts at once, since
  // this routine calls back in that case too.
  return player->AsComponent().StartRoutine(
      SkeletalAnimation(player, std::string(intro), loopIdle, setupPose));
}

RoutineHandle Play(SkeletonGraphic& graphic, const AnimationReference& intro,
                   const AnimationReference& idle, OnDone onDone) {
  const Ref<SkeletonPlayer> player = graphic;
  graphic.SetEnabled(true);
  // An intro that is replaced ends this routine with neither the loop nor `onDone`.
  return graphic.StartRoutine(SkeletalAnimation(player, intro, [=] {
    PlayLoop(player, idle);
    Finish(onDone);
  }));
}

float GetDuration(const SkeletonGraphic& graphic, std::string_view name) {
  const Animation* animation = FindAnimation(graphic, name);
  return animation ? animation->duration : kUnknownDuration;
}

std::shared_ptr<const Playback> PlayOnceForDuration(SkeletonGraphic& graphic, std::string_view name,
                                                    float duration) {
  if (Skeleton* skeleton = graphic.GetSkeleton()) {
    const Animation* animation = FindAnimation(graphic, name);
    // A 2 second animation that is to take 0.5 seconds gets a scale of 2 / 0.5 = 4. `duration`
    // must be above zero. The scale belongs to the skeleton and not to this playback, so it stays
    // set for whatever is played next.
    skeleton->timeScale = animation ? animation->duration / duration : 1;
  } else {
    // `TryPlayOnce` is silent when there is no skeleton, so the report is made here. The call
    // below then returns null.
    Log::Error("No animation state to play " + std::string(name));
  }
  return TryPlayOnce(graphic, name, /*setupPose=*/false);
}

}  // namespace morvaine::SkeletalAnimationUtilsRuzedeZezo
