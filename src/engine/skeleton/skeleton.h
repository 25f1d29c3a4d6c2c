#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/skeleton/skeleton_data.h"

namespace morvaine {

/// One playing of one animation.
struct Playback {
  std::string name;  ///< Empty for the empty animation.
  bool loops = false;
  float time = 0;
  bool completed = false;  ///< It has reached its last frame, at least once.
  bool ended = false;      ///< Another playback has replaced it.
};

/// One copy of a figure: its pose, and the animation that moves it.
class Skeleton {
 public:
  /// One sprite to draw, with the centre of its picture at the matrix's origin.
  struct Part {
    const Sprite& sprite;
    Mat4 matrix;
    Color color;
    bool additive;
  };

  explicit Skeleton(std::shared_ptr<SkeletonData> data);
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;
  ~Skeleton();

  const SkeletonData& Data() const { return *data_; }

  /// Replaces the current playback. One that does not loop holds its last pose. A figure that is
  /// still in motion blends into the new animation over `defaultMix`; one at rest starts it at
  /// once. An unknown name throws `std::invalid_argument` and changes nothing.
  std::shared_ptr<const Playback> Play(std::string_view animation, bool loop);
  /// Blends back to the set-up pose.
  std::shared_ptr<const Playback> PlayEmpty(float mixSeconds);
  /// Null until something is played.
  std::shared_ptr<const Playback> Current() const { return playback_; }

  /// Moves on by `seconds` times `timeScale`, takes the new pose and fires the events passed.
  void Advance(float seconds);

  /// The empty name is the default skin. An unknown one throws `std::invalid_argument`.
  void SetSkin(std::string_view name);

  /// Visits the visible sprites, back to front.
  void ForEachPart(const std::function<void(const Part&)>& visit) const;
  /// A bone's place in the figure's space. An unknown name throws `std::invalid_argument`.
  Mat4 BoneMatrix(std::string_view bone) const;

  float timeScale = 1;
  float defaultMix = 0.12f;
  bool flipX = false;
  Color color = Color::White();
  /// Gets the name of each event that the animation passes.
  Event<const std::string&> onEvent;

 private:
  struct Pose {
    std::vector<Placement2D> bones;
    std::vector<Color> slots;
  };

  std::shared_ptr<const Playback> Begin(const Animation* animation, bool loop, float mixSeconds);
  void TakePose();
  void FireEvents(float from, float to);
  Mat4 Mirror() const;

  std::shared_ptr<SkeletonData> data_;
  const SkeletonData::Skin* skin_ = nullptr;
  const Animation* animation_ = nullptr;
  std::shared_ptr<Playback> playback_;
  bool advanced_ = false;  ///< Whether the playback has fired the events of time 0.
  bool inMotion_ = false;

  Pose pose_;
  Pose mixFrom_;
  float mixElapsed_ = 0;
  float mixDuration_ = 0;
  std::vector<Mat4> boneMatrices_;
};

}  // namespace morvaine
