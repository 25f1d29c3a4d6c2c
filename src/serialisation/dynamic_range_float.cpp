#include "serialisation/dynamic_range_float.h"

#include <algorithm>

#include "serialisation/cfg/cfg.h"

namespace morvaine::BwUtils {

CfgEncoder DynamicRangeFloat::Encode() {
  return CfgEncoder()
      .Add_IfNotEpsilon("m", min)
      .Add_IfNotEpsilon("v", _value)
      .Add_IfNotEpsilon("x", max);
}

void DynamicRangeFloat::Decode(std::string_view data) {
  min = max = _value = 0;  // a zero is not written
  CfgDecoder(data).DecodeTagsFor(*this);
  ResetFocus();
}

bool DynamicRangeFloat::Decode(std::string_view tag, std::string_view data) {
  if (tag == "m") {
    min = DecodeExtensions::ToFloat(data);
  } else if (tag == "v") {
    SetValue(DecodeExtensions::ToFloat(data));
  } else if (tag == "x") {
    max = DecodeExtensions::ToFloat(data);
  } else {
    return false;
  }
  return true;
}

void DynamicRangeFloat::SetValue(float value) {
  _value = value;
  min = std::min(min, value);
  max = std::max(max, value);
  UpdateRange();
}

void DynamicRangeFloat::UpdateRange(float by) {
  const float half = by * (dynamicMax - dynamicMin) / 2;
  dynamicMin = std::max(min, _value - half);
  dynamicMax = std::min(max, _value + half);
}

void DynamicRangeFloat::ResetFocus() {
  dynamicMin = min;
  dynamicMax = max;
}

}  // namespace morvaine::BwUtils
