#pragma once

// Animated values that read and write a transform or a graphic, so nothing has to be copied back.

#include <string>
#include <utility>

#include "animation_ui/linked_lerp/typed_bases.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace morvaine::LinkedLerp {

/// Drives one property of a transform, and takes no part in a step while that is missing.
template <class T>
class TransformValue : public TargetedLerp<T> {
 public:
  TransformValue(Ref<Transform> transform, float nspeed) : transform(std::move(transform)) {
    this->speedLimit = nspeed;
  }

  bool Enabled() const override { return BaseLerp::Enabled() && transform; }

  Ref<Transform> transform;

 protected:
  /// A transform that is in place is never written.
  bool IsAtRest() const override { return this->IsAtTarget(); }
  std::string_view NameAfter(std::string_view prefix) const {
    return name_.assign(prefix).append(transform ? transform->Name().c_str() : "NULL TF");
  }

 private:
  mutable std::string name_;
};

/// These aim at zero until they are given a target.
using TransformVector3Base = TransformValue<Vec3>;
using TransformQuaternionBase = TransformValue<Quat>;

class TransformPosition final : public TransformVector3Base {
 public:
  using TransformValue::TransformValue;
  Vec3 CurrentValue() const override;
  void SetCurrentValue(Vec3 value) override;

 private:
  std::string_view Name_Internal() const override { return "Position"; }
};

class TransformLocalPosition final : public TransformVector3Base {
 public:
  using TransformValue::TransformValue;
  Vec3 CurrentValue() const override;
  void SetCurrentValue(Vec3 value) override;

 private:
  std::string_view Name_Internal() const override { return NameAfter("Local Position "); }
};

class TransformLocalScale final : public TransformVector3Base {
 public:
  using TransformValue::TransformValue;
  Vec3 CurrentValue() const override;
  void SetCurrentValue(Vec3 value) override;

 private:
  std::string_view Name_Internal() const override { return "Local Scale"; }
};

/// Starts at rest.
class TransformLocalRotation final : public TransformQuaternionBase {
 public:
  TransformLocalRotation(Ref<Transform> transform, float nspeed);
  Quat CurrentValue() const override;
  void SetCurrentValue(Quat value) override;

 private:
  std::string_view Name_Internal() const override { return NameAfter("Local Rotation"); }
};

// Without its object, each of the following reads as its target and ignores writes.

class RectTransformVector2Value : public BaseVector2Lerp {
 public:
  RectTransformVector2Value() = default;
  RectTransformVector2Value(Ref<RectTransform> rect, float nspeed);

  bool Enabled() const override { return BaseLerp::Enabled() && rectTransform; }

  Ref<RectTransform> rectTransform;

 protected:
  virtual std::string_view NameSuffix_Internal() const = 0;
  std::string_view Name_Internal() const override;

 private:
  mutable std::string name_;
};

class RectangleTransformAnchoredPositionValue final : public RectTransformVector2Value {
 public:
  using RectTransformVector2Value::RectTransformVector2Value;
  Vec2 CurrentValue() const override;
  void SetCurrentValue(Vec2 value) override;

 private:
  std::string_view NameSuffix_Internal() const override { return " Anchored Position"; }
};

/// The size delta.
class RectangleTransformWidthHeight final : public RectTransformVector2Value {
 public:
  using RectTransformVector2Value::RectTransformVector2Value;
  Vec2 CurrentValue() const override;
  void SetCurrentValue(Vec2 value) override;

 private:
  std::string_view NameSuffix_Internal() const override { return " Width Height"; }
};

class GraphicAlpha final : public BaseFloatLerp {
 public:
  GraphicAlpha() = default;
  /// Leaves the graphic as it is.
  explicit GraphicAlpha(Ref<Graphic> graphic) : graphic(std::move(graphic)) {}

  const Ref<Graphic>& GetGraphic() const { return graphic; }
  /// With `setZeroOnStart`, hides the first graphic that a new value is given.
  void SetGraphic(Ref<Graphic> value);

  float TargetValue() const override { return targetValue; }
  void SetTargetValue(float value) override { targetValue = value; }
  float CurrentValue() const override;
  void SetCurrentValue(float value) override;

  CfgEncoder Encode() override;
  void Decode(std::string_view data) override;
  bool Decode(std::string_view tag, std::string_view data) override;
  bool Inspect() override;

  float targetValue = 0;
  bool setZeroOnStart = true;

 private:
  std::string_view Name_Internal() const override { return "Graphic Alpha"; }

  Ref<Graphic> graphic;
};

class GraphicColor final : public BaseColorLerp {
 public:
  GraphicColor() = default;
  explicit GraphicColor(Ref<Graphic> graphic) : graphic(std::move(graphic)) {}

  Color CurrentValue() const override;
  void SetCurrentValue(Color value) override;

  Ref<Graphic> graphic;

 private:
  std::string_view Name_Internal() const override { return "Graphic Color"; }
};

}  // namespace morvaine::LinkedLerp
