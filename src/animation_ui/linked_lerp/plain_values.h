/*
 * Holds both ends of an animation in plain members: steps read the target and the current value
 * through the virtual accessors and write the result back, and the owner reads it from there.
 * Names are given at construction and serve as inspector labels. One class also passes what it is
 * given to a global shader property.
 */
#pragma once

// Animated values that keep their current value, for their owner to read.

#include <string>
#include <utility>

#include "animation_ui/linked_lerp/typed_bases.h"
#include "shader_properties/shader_property.h"

namespace morvaine::LinkedLerp {

// Keeps its own target instead of using `TargetedLerp`, so the accessors for both ends are defined
// here.
class FloatValue final : public BaseFloatLerp, public IGotName {
 public:
  explicit FloatValue(float startValue = 1, float lerpSpeed = 1, std::string name = "Float Value");
  /// The range bounds the inspector's slider, not the value.
  FloatValue(float startValue, float lerpSpeed, float min, float max, std::string name);

  float TargetValue() const override { return targetValue; }
  void SetTargetValue(float value) override { targetValue = value; }
  float CurrentValue() const override { return currentValue; }
  void SetCurrentValue(float value) override { currentValue = value; }

  CfgEncoder Encode() override;
  using BaseLerp::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;

  std::string NameForKRIN() const override { return _name; }
  // Renaming is ignored; the name stays as constructed.
  void SetNameForKRIN(std::string) override {}
  bool InspectInList(IInspectedList& list, int ind, int& edited) override;

  // Has no initialiser here, so a new constructor must set it, directly or by delegating as the
  // ranged one does.
  float targetValue;
  // Chooses the slider in the list row and decides whether `min` and `max` are stored.
  bool minMax = false;
  float min = 0;
  float max = 1;

 private:
  std::string_view Name_Internal() const override { return _name; }

  std::string _name;
  float currentValue;
};

/// Starts as transparent black.
class ColorValue : public BaseColorLerp, public IGotName {
 public:
  explicit ColorValue(std::string name = "Color value", float speed = 1) : _name(std::move(name)) {
    speedLimit = speed;
  }

  Color CurrentValue() const override { return currentValue; }
  void SetCurrentValue(Color value) override { currentValue = value; }

  std::string NameForKRIN() const override { return _name; }
  void SetNameForKRIN(std::string) override {}

 private:
  std::string_view Name_Internal() const override { return _name; }

  std::string _name;
  Color currentValue;
};

/// A colour that every shader sees under the property `name`.
class ShaderColorValueGlobal final : public ColorValue {
 public:
  explicit ShaderColorValueGlobal(std::string name) : shaderValue(std::move(name)) {}

  // Hides nothing from the base: the colour is stored there too, so reading it back gives the last
  // value set.
  void SetCurrentValue(Color value) override;

 private:
  ShaderProperty::ColorFloat4Value shaderValue;
};

// The inspector code is instantiated for `Vec2` and `Vec3`, the two types aliased below.
template <class T>
class VectorValue final : public BaseSpatialLerp<T> {
 public:
  // The label follows the component count: 2 gives "Vector2 value", and other counts give the
  // `Vector3` label.
  explicit VectorValue(std::string name = T::length() == 2 ? "Vector2 value" : "Vector3 value")
      : _name(std::move(name)) {}

  T CurrentValue() const override { return currentValue; }
  void SetCurrentValue(T value) override { currentValue = value; }

 private:
  std::string_view Name_Internal() const override { return _name; }

  std::string _name;
  T currentValue{0};
};

using Vector2Value = VectorValue<Vec2>;
using Vector3Value = VectorValue<Vec3>;

class QuaternionValue final : public BaseQuaternionLerp {
 public:
  explicit QuaternionValue(std::string name = {}) : _name(std::move(name)) {}
  // Uses `startValue` for the target as well, so the rotation does not turn until it is given
  // another target.
  QuaternionValue(std::string name, const Quat& startValue, float lerpSpeed = 1);

  Quat CurrentValue() const override { return current; }
  void SetCurrentValue(Quat value) override { current = value; }

  CfgEncoder Encode() override;
  using BaseLerp::Decode;
  // Reads the base settings and the target; the name and the current rotation are not part of the
  // record.
  bool Decode(std::string_view tag, std::string_view data) override;
  bool InspectInList(IInspectedList& list, int ind, int& edited) override;

 private:
  std::string_view Name_Internal() const override { return _name; }

  Quat current;
  std::string _name;
};

}  // namespace morvaine::LinkedLerp
