/*
 * Poses a 2D figure from its skeleton data and plays animations on it. `Play` and `PlayEmpty`
 * start a playback; `Advance` moves its time, rebuilds the pose through `TakePose` and then fires
 * the events passed. `ForEachPart` and `BoneMatrix` read the matrices that the last `TakePose`
 * left. Callers share the playback object, so they see its time and flags change as it runs.
 */
#include "engine/skeleton/skeleton.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/graphics/sprite.h"

namespace morvaine {
namespace {

[[noreturn]] void ThrowUnknown(const SkeletonData& data, std::string_view kind,
                               std::string_view name) {
  throw std::invalid_argument(
      fmt::format("The skeleton {} has no {} \"{}\"", data.Name(), kind, name));
}

Placement2D Blend(const Placement2D& from, const Placement2D& to, float t) {
  return {Lerp(from.position, to.position, t),
          to.rotation + std::remainder(from.rotation - to.rotation, 360.0f) * (1 - t),
          Lerp(from.scale, to.scale, t)};
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<SkeletonData> data) : data_(std::move(data)) {
  if (!data_) throw std::invalid_argument("A skeleton needs data");
  TakePose();
}

Skeleton::~Skeleton() {
  // Callers may hold the playback longer than the skeleton lives.
  if (playback_) playback_->ended = true;
}

std::shared_ptr<const Playback> Skeleton::Play(std::string_view animation, bool loop) {
  const Animation* found = data_->FindAnimation(animation);
  if (!found) ThrowUnknown(*data_, "animation", animation);
  return Begin(found, loop, inMotion_ ? defaultMix : 0);
}

std::shared_ptr<const Playback> Skeleton::PlayEmpty(float mixSeconds) {
  return Begin(nullptr, /*loop=*/false, mixSeconds);
}

std::shared_ptr<const Playback> Skeleton::Begin(const Animation* animation, bool loop,
                                                float mixSeconds) {
  if (playback_) playback_->ended = true;
  playback_ = std::make_shared<Playback>(Playback{animation ? animation->name : "", loop});
  animation_ = animation;
  advanced_ = false;
  // Copied before `TakePose` overwrites it. It may itself be half blended, so an interrupted blend
  // goes on from what was last posed.
  mixFrom_ = pose_;
  mixElapsed_ = 0;
  mixDuration_ = mixSeconds;
  TakePose();
  return playback_;
}

void Skeleton::Advance(float seconds) {
  if (!playback_) return;
  // A negative or NaN product counts as 0, so time never runs backwards.
  const float step = seconds * timeScale > 0 ? seconds * timeScale : 0;
  // The empty animation lasts as long as its blend.
  const float duration = animation_ ? animation_->duration : mixDuration_;
  // `FireEvents` leaves out its lower bound, so the first advance starts from -1 to include events
  // at time 0.
  const float from = std::exchange(advanced_, true) ? playback_->time : -1;
  const float to = playback_->time + step;

  // Tested before the time wraps, and kept by `|=` through later loops.
  playback_->completed |= to >= duration;
  playback_->time = playback_->loops ? std::fmod(to, duration) : std::min(to, duration);
  inMotion_ = playback_->loops || !playback_->completed;
  mixElapsed_ += step;
  // Comes before the events, so that listeners find the new pose.
  TakePose();
  if (animation_ && !animation_->events.empty()) FireEvents(from, to);
}

void Skeleton::FireEvents(float from, float to) {
  // Collected first: a listener may play something else, or replace this skeleton.
  std::vector<std::string> passed;
  const auto collect = [&](float after, float until) {
    for (const AnimationEvent& event : animation_->events) {
      if (event.time > after && event.time <= until) passed.push_back(event.name);
    }
  };
  collect(from, to);
  // The part after the wrap: with a duration of 2, a step of 0.5 from 1.75 first collects up to
  // 2.25, then from the start up to 0.25.
  if (playback_->loops && to >= animation_->duration) collect(-1, playback_->time);
  if (passed.empty()) return;

  // A copy, because a listener may destroy this skeleton and `onEvent` with it. No member may be
  // used from here on.
  const auto listeners = onEvent;
  for (const std::string& name : passed) listeners.Invoke(name);
}

void Skeleton::TakePose() {
  pose_.bones.clear();
  pose_.slots.clear();
  for (const auto& bone : data_->bones) pose_.bones.push_back(bone.setup);
  for (const auto& slot : data_->slots) pose_.slots.push_back(slot.color);

  if (animation_) {
    Color tint = Color::White();
    for (const AnimationTrack& track : animation_->tracks) {
      const Vec4 value = track.Sample(playback_->time);
      using enum AnimationTrack::Property;
      switch (track.property) {
        case Position:
          pose_.bones[track.target].position += Vec2(value);
          break;
        case Rotation:
          pose_.bones[track.target].rotation += value.x;
          break;
        case Scale:
          pose_.bones[track.target].scale *= Vec2(value);
          break;
        case Color:
          pose_.slots[track.target] = morvaine::Color(value);
          break;
        case Tint:
          tint = morvaine::Color(value);
          break;
      }
    }
    // Applied after all tracks, so that it also reaches colours set by tracks that come after the
    // tint.
    for (Color& slot : pose_.slots) slot = slot * tint;
  }

  // False for a mix of 0 seconds, so the division below never has a divisor of 0.
  if (mixElapsed_ < mixDuration_) {
    const float t = mixElapsed_ / mixDuration_;
    for (size_t i = 0; i < pose_.bones.size(); ++i) {
      pose_.bones[i] = Blend(mixFrom_.bones[i], pose_.bones[i], t);
    }
    for (size_t i = 0; i < pose_.slots.size(); ++i) {
      pose_.slots[i] = Lerp(mixFrom_.slots[i], pose_.slots[i], t);
    }
  }

  boneMatrices_.resize(pose_.bones.size());
  for (size_t i = 0; i < pose_.bones.size(); ++i) {
    const Mat4 local = pose_.bones[i].ToMatrix();
    const int parent = data_->bones[i].parent;
    // Needs each parent to stand before its children in `bones`; otherwise this would use the
    // parent's matrix from the previous pose.
    boneMatrices_[i] = parent < 0 ? local : boneMatrices_[parent] * local;
  }
}

void Skeleton::SetSkin(std::string_view name) {
  const auto found = data_->skins.find(name);
  if (found == data_->skins.end() && !name.empty()) ThrowUnknown(*data_, "skin", name);
  // Null, for an empty name without a skin of that name, leaves every slot its own sprite.
  skin_ = found == data_->skins.end() ? nullptr : &found->second;
}

// Applied when parts and bones are read, so a change of `flipX` shows without a new pose.
Mat4 Skeleton::Mirror() const { return Placement2D{{}, 0, {flipX ? -1 : 1, 1}}.ToMatrix(); }

void Skeleton::ForEachPart(const std::function<void(const Part&)>& visit) const {
  const Mat4 mirror = Mirror();
  for (int i = 0; i < std::ssize(data_->slots); ++i) {
    const SkeletonData::Slot& slot = data_->slots[i];
    const Color shown = pose_.slots[i] * color;
    if (shown.a < 1.0f / 255) continue;
    // A skin replaces sprites slot by slot; slots it does not list keep their own.
    const Sprite& sprite = *(skin_ && skin_->contains(i) ? skin_->at(i) : slot.sprite);
    visit({sprite, mirror * boneMatrices_[slot.bone] * slot.placement.ToMatrix(), shown,
           slot.additive});
  }
}

Mat4 Skeleton::BoneMatrix(std::string_view bone) const {
  for (size_t i = 0; i < data_->bones.size(); ++i) {
    if (data_->bones[i].name == bone) return Mirror() * boneMatrices_[i];
  }
  ThrowUnknown(*data_, "bone", bone);
}

}  // namespace morvaine
