#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/skeleton/skeleton_player.h"

namespace morvaine {

class SkeletonGraphic;

/// An animation that was chosen when the scene was built, and so is trusted to exist.
struct AnimationReference {
  AnimationReference() = default;
  explicit AnimationReference(std::string name) : name(std::move(name)) {}
  explicit operator bool() const { return !name.empty(); }

  std::string name;
};

/// Plays the animations of a `SkeletonGraphic` or a `SkeletonAnimation`. A completion callback may
/// be empty. It is never called once the object that runs the wait has been deactivated.
namespace SkeletalAnimationUtilsRuzedeZezo {

using OnDone = std::function<void()>;

/// A component that is gone or has no skeleton is logged. An unknown animation throws.
void PlayLoop(const Ref<SkeletonPlayer>& component, std::string_view name);
void PlayLoop(const Ref<SkeletonPlayer>& component, const AnimationReference& animation);

/// Enables the component, and calls `onDone` when the animation completes or is replaced. Whatever
/// keeps it from playing calls `onDone` at once. The wait runs on `routineRoot`, by default on the
/// component. With `setupPose` the animation starts from the set-up pose.
void PlayOnce(const Ref<SkeletonPlayer>& component, std::string_view name, OnDone onDone = {},
              Component* routineRoot = nullptr, bool setupPose = false);
/// Calls `onDone` only when the animation completes: one that is replaced first never does.
void PlayOnce(const Ref<SkeletonPlayer>& component, const AnimationReference& animation,
              OnDone onDone = {});

/// Enables the component, plays `intro` once and then loops `idle`.
RoutineHandle Play(const Ref<SkeletonPlayer>& component, std::string_view intro,
                   std::string_view idle, bool setupPose = false);
/// The same, and calls `onDone` as the loop starts.
RoutineHandle Play(SkeletonGraphic& graphic, const AnimationReference& intro,
                   const AnimationReference& idle, OnDone onDone = {});

/// In seconds; 0.1 for an animation that the graphic does not have.
float GetDuration(const SkeletonGraphic& graphic, std::string_view name);
/// Sets the time scale so that the animation takes `duration` seconds, and plays it once. An
/// animation that the graphic does not have leaves the time scale at 1, is logged and gives null.
std::shared_ptr<const Playback> PlayOnceForDuration(SkeletonGraphic& graphic, std::string_view name,
                                                    float duration);

}  // namespace SkeletalAnimationUtilsRuzedeZezo
}  // namespace morvaine
