#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace morvaine {

/// Shapes the way to a keyframe.
enum class Ease { Smooth, Linear, In, Out, Back, Step };

struct Keyframe {
  float time = 0;
  Vec4 value;
  Ease ease = Ease::Smooth;
};

/// One property of one bone or slot over time.
struct AnimationTrack {
  enum class Property {
    Position,  ///< Adds to the bone's set-up pose.
    Rotation,  ///< Adds, in degrees.
    Scale,     ///< Multiplies.
    Color,     ///< Replaces the slot's colour.
    Tint,      ///< Multiplies the colour of every slot.
  };

  Property property = Property::Position;
  int target = 0;
  std::vector<Keyframe> keys;  ///< At least one, in order of time.

  /// Holds the first and the last key beyond the ends.
  Vec4 Sample(float time) const;
};

struct AnimationEvent {
  float time = 0;
  std::string name;
};

struct Animation {
  std::string name;
  float duration = 0;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  ///< In order of time.
};

}  // namespace morvaine
