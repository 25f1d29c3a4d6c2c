/*
 * Samples a keyframe track by finding the keys around a time and blending their values along the
 * later key's curve.
 */
#include "engine/skeleton/animation.h"

#include <algorithm>

namespace morvaine {
namespace {

float Apply(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Smooth:
      return 0.5f - 0.5f * std::cos(t * kPi);
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - left * left;
    case Ease::Back:
      // Overshoots before it settles at 1: t = 0.5 gives about 1.088.
      return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
    case Ease::Step:
      return 0;
  }
  return t;
}

}  // namespace

Vec4 AnimationTrack::Sample(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return next->value;
  const Keyframe& previous = *std::prev(next);
  if (next == keys.end()) return previous.value;
  // `next` is strictly later than `time` and `previous` is not, so the divisor is above 0 even
  // where keys share a time.
  const float t = (time - previous.time) / (next->time - previous.time);
  return previous.value + (next->value - previous.value) * Apply(next->ease, t);
}

}  // namespace morvaine
