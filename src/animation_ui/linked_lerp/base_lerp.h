#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "animation_ui/lerp_data.h"
#include "engine/core/enum_names.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "serialisation/cfg/abstract_cfg.h"

namespace morvaine::LinkedLerp {

enum class LerpSpeedMode : std::int32_t {
  SpeedThreshold,  ///< Its speed limits the shared portion, by which it moves.
  Unlimited,       ///< Moves by the portion that the others set.
  LerpDisabled,    ///< Never moves.
  UnlinkedSpeed,   ///< Moves by its own portion, which still limits the others.
};
MORVAINE_ENUM_NAMES(LerpSpeedMode, SpeedThreshold, Unlimited, LerpDisabled, UnlinkedSpeed);

/// The speed, the part in a step and the stored settings that every animated value has.
class BaseLerp : public AbstractCfg,
                 public ILinkedLerping,
                 public IKRIN,
                 public IKRIN_ListInspect,
                 public IGotDisplayName {
 public:
  virtual bool UsingLinkedThreshold() const {
    return lerpMode == LerpSpeedMode::SpeedThreshold && Enabled();
  }
  /// False also while the object that it drives is missing.
  virtual bool Enabled() const { return lerpMode != LerpSpeedMode::LerpDisabled; }

  void Portion(LerpData& ld) override;
  void Lerp(LerpData& ld, bool canSkipLerp = false) override;
  /// Lowers `portion` to what the speed allows; see `LerpUtils::SpeedToMinPortion`.
  virtual bool Portion(float& portion) const = 0;
  /// Moves by `portion`. False when there was nothing to write.
  virtual bool LerpInternal(float portion) = 0;

  CfgEncoder Encode() override;
  using AbstractCfg::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;

  std::string NameForDisplayKRIN() const override { return std::string(Name_Internal()); }
  void CopyNameTo(std::string& name) const final { name = Name_Internal(); }
  bool InspectInList(IInspectedList& list, int ind, int& edited) override;
  bool Inspect() override;

  LerpSpeedMode lerpMode = LerpSpeedMode::SpeedThreshold;
  /// Distance a second; degrees for a rotation.
  float speedLimit = 1;
  /// Whether the mode and the speed are stored and can be edited.
  bool allowChangeParameters = true;

 protected:
  /// Valid until the next call.
  virtual std::string_view Name_Internal() const = 0;
  bool HasOwnSpeed() const {
    return lerpMode == LerpSpeedMode::SpeedThreshold || lerpMode == LerpSpeedMode::UnlinkedSpeed;
  }

  /// Until this is set, a step writes the value out even when it is at its target.
  bool defaultSet = false;
};

/// An animated float, colour, vector or rotation.
template <class T>
class BaseLerpGeneric : public BaseLerp {
 public:
  virtual T TargetValue() const = 0;
  virtual void SetTargetValue(T value) = 0;
  virtual T CurrentValue() const = 0;
  virtual void SetCurrentValue(T value) = 0;

  /// Jumps, with no animation.
  void SetTargetAndCurrentValue(T value) {
    SetTargetValue(value);
    SetCurrentValue(value);
  }

  using BaseLerp::Portion;
  /// Sets the target and takes part in the step.
  virtual void Portion(LerpData& ld, T targetValue) {
    SetTargetValue(targetValue);
    Portion(ld);
  }
  bool Portion(float& portion) const override;
  bool LerpInternal(float portion) override;

 protected:
  /// Whether a step has nothing to write.
  virtual bool IsAtRest() const { return defaultSet && IsAtTarget(); }
  bool IsAtTarget() const;
};

/// The same, for the values that keep their target themselves.
template <class T>
class TargetedLerp : public BaseLerpGeneric<T> {
 public:
  T TargetValue() const override { return targetValue; }
  void SetTargetValue(T value) override { targetValue = value; }

  T targetValue{};
};

extern template class BaseLerpGeneric<float>;
extern template class BaseLerpGeneric<Color>;
extern template class BaseLerpGeneric<Vec2>;
extern template class BaseLerpGeneric<Vec3>;
extern template class BaseLerpGeneric<Vec4>;
extern template class BaseLerpGeneric<Quat>;

}  // namespace morvaine::LinkedLerp
