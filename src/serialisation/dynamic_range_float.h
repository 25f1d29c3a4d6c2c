#pragma once

#include <string_view>

#include "serialisation/cfg/cfg_interfaces.h"
#include "utilities/interfaces.h"

namespace morvaine::BwUtils {

/// A number whose slider can zoom in: it spans a focused part of the hard range `min` to `max`.
class DynamicRangeFloat final : public virtual ICfg, public IKRIN {
 public:
  explicit DynamicRangeFloat(float min = 0, float max = 1, float value = 0.5f)
      : min(min), max(max), dynamicMin(min), dynamicMax(max), _value(value) {}

  float Value() const { return _value; }

  /// Widens the hard range to take the value in, and centres the focused range on it.
  void SetValue(float value);

  /// Scales the focused range about the value, within the hard range.
  void UpdateRange(float by = 1);

  CfgEncoder Encode() override;
  void Decode(std::string_view data) override;
  bool Decode(std::string_view tag, std::string_view data) override;
  bool Inspect() override;

  float min;
  float max;
  float dynamicMin;
  float dynamicMax;

 private:
  void ResetFocus();
  bool InspectHardRange();

  float _value;
  bool _showRange = false;
};

}  // namespace morvaine::BwUtils
