/*
 * Keeps keys sorted by time and interpolates between the two around a given time. Each method that
 * changes keys preserves that order, because `AddKey` and `Evaluate` find their place by binary
 * search.
 */
#include "engine/math/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace morvaine {
namespace {

void CheckIndex(int index, std::size_t count) {
  if (index < 0 || static_cast<std::size_t>(index) >= count) {
    throw std::out_of_range("An animation curve has no key at that index");
  }
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
  // Keys of equal time all stay, in the order given, and make a jump: between outer keys, the last
  // of them supplies the value at that very time.
  std::ranges::stable_sort(keys_, {}, &Key::time);
}

AnimationCurve AnimationCurve::Linear(float from, float to) {
  const float slope = to - from;
  return AnimationCurve({{0, from, slope, slope}, {1, to, slope, slope}});
}

int AnimationCurve::AddKey(Key key) {
  const auto at = std::ranges::lower_bound(keys_, key.time, {}, &Key::time);
  if (at != keys_.end() && at->time == key.time) {
    *at = key;
    return static_cast<int>(at - keys_.begin());
  }
  const auto inserted = keys_.insert(at, key);  // before `begin`, which it may move
  return static_cast<int>(inserted - keys_.begin());
}

int AnimationCurve::MoveKey(int index, Key key) {
  CheckIndex(index, keys_.size());
  keys_.erase(keys_.begin() + index);
  // Landing on the time of another key replaces it, leaving one key fewer.
  return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
  CheckIndex(index, keys_.size());
  keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int index) {
  CheckIndex(index, keys_.size());
  // An end key stands in for its missing neighbour, and a lone key gets slope 0. For the middle of
  // (0, 0), (1, 5), (4, 8) the slope is 8 / 4 = 2.
  const Key& before = keys_[std::max(index - 1, 0)];
  const Key& after = keys_[std::min<std::size_t>(index + 1, keys_.size() - 1)];
  const float span = after.time - before.time;
  const float slope = span > 0 ? (after.value - before.value) / span : 0;
  keys_[index].inTangent = keys_[index].outTangent = slope;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // Written as a negation so that NaN also ends here.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // `time` lies strictly between the first and last keys, so `next` has a predecessor and `span`
  // is positive.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  const Key& a = *(next - 1);
  const Key& b = *next;
  const float span = b.time - a.time;
  // An infinite slope is a step: the value holds until the next key.
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Slopes are per unit of time while `s` runs from 0 to 1, hence the factor `span`.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
         (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

}  // namespace morvaine
