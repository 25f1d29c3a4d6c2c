#pragma once

#include <vector>

namespace morvaine {

/// A value over time, through keys joined by cubic Hermite segments. Each key has a slope on
/// either side, in value per unit of time, so a curve can bend smoothly or break at a key.
class AnimationCurve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    constexpr bool operator==(const Key&) const = default;
  };

  AnimationCurve() = default;
  /// Sorts the keys by time.
  explicit AnimationCurve(std::vector<Key> keys);
  /// From (0, from) to (1, to) along a straight line.
  static AnimationCurve Linear(float from = 0, float to = 1);

  /// Sorted by time.
  const std::vector<Key>& Keys() const { return keys_; }
  int KeyCount() const { return static_cast<int>(keys_.size()); }
  /// Inserts in time order and returns the key's index; a key at the same time is replaced.
  int AddKey(Key key);
  /// Keeps the order by time, so the key may end up at another index, which is returned. An index
  /// out of range throws.
  int MoveKey(int index, Key key);
  /// An index out of range throws.
  void RemoveKey(int index);
  /// Sets the slopes of a key to those of the line through its neighbours; an end key takes the
  /// slope towards its one neighbour. An index out of range throws.
  void SmoothTangents(int index);

  /// 0 without keys; before the first key and after the last, the value holds.
  float Evaluate(float time) const;

  bool operator==(const AnimationCurve&) const = default;

 private:
  std::vector<Key> keys_;
};

}  // namespace morvaine
