#pragma once

// The stored form and the inspector of each type of value.

#include "animation_ui/linked_lerp/base_lerp.h"

namespace morvaine::LinkedLerp {

class BaseFloatLerp : public BaseLerpGeneric<float> {
 public:
  virtual bool CanLerp() const { return true; }

  CfgEncoder Encode() override;
  using BaseLerp::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;
  bool Inspect() override;

 protected:
  bool IsAtRest() const override { return !CanLerp() || BaseLerpGeneric::IsAtRest(); }
};

/// Aims at white at first. Its distance is `LerpUtils::DistanceRgba`.
class BaseColorLerp : public TargetedLerp<Color> {
 public:
  BaseColorLerp() { targetValue = Color::White(); }

  CfgEncoder Encode() override;
  using BaseLerp::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;
  bool Inspect() override;

 protected:
  std::string_view Name_Internal() const override { return "Base Color"; }
};

/// A vector stores where it is, and a rotation where it is going. Both read that as their target.
template <class T>
class BaseSpatialLerp : public TargetedLerp<T> {
 public:
  /// A rotation too starts with an all-zero target; give it one before the first step.
  BaseSpatialLerp() { this->targetValue *= 0.0f; }

  CfgEncoder Encode() override;
  using BaseLerp::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;
  bool InspectInList(IInspectedList& list, int ind, int& edited) override;
  bool Inspect() override;
};

using BaseVector2Lerp = BaseSpatialLerp<Vec2>;
using BaseQuaternionLerp = BaseSpatialLerp<Quat>;

}  // namespace morvaine::LinkedLerp
