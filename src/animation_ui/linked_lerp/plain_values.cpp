/*
 * Builds and stores the values that hold their own current state. A record nests the base settings
 * under "b" and adds the target; the current value is left out, so a decoded target is approached
 * from wherever the value stands.
 */
#include "animation_ui/linked_lerp/plain_values.h"

#include "animation_ui/linked_lerp/base_record.h"

namespace morvaine::LinkedLerp {

using DecodeExtensions::DecodeInto;

// Target and current start equal, so there is no distance to cover until a new target is set.
FloatValue::FloatValue(float startValue, float lerpSpeed, std::string name)
    : targetValue(startValue), _name(std::move(name)), currentValue(startValue) {
  speedLimit = lerpSpeed;
}

FloatValue::FloatValue(float startValue, float lerpSpeed, float min, float max, std::string name)
    : FloatValue(startValue, lerpSpeed, std::move(name)) {
  minMax = true;
  this->min = min;
  this->max = max;
}

CfgEncoder FloatValue::Encode() {
  CfgEncoder cody;
  cody.Add("b", BaseFloatLerp::Encode()).Add("trgf", targetValue).Add_Bool("rng", minMax);
  // Without the flag the bounds are not stored, and decoding leaves the members as they were.
  if (minMax) cody.Add("min", min).Add("max", max);
  return cody;
}

bool FloatValue::Decode(std::string_view tag, std::string_view data) {
  if (tag == "b")
    DecodeBase<BaseFloatLerp>(*this, data);
  else if (tag == "trgf")
    DecodeInto(data, targetValue);
  else if (tag == "rng")
    DecodeInto(data, minMax);
  else if (tag == "min")
    DecodeInto(data, min);
  else if (tag == "max")
    DecodeInto(data, max);
  else
    return false;
  return true;
}

void ShaderColorValueGlobal::SetCurrentValue(Color value) {
  // Qualified, since a plain call would recurse. Keeping the value lets `CurrentValue` answer
  // without asking the shader.
  ColorValue::SetCurrentValue(value);
  shaderValue.SetGlobalValue(value);
}

QuaternionValue::QuaternionValue(std::string name, const Quat& startValue, float lerpSpeed)
    : current(startValue), _name(std::move(name)) {
  targetValue = startValue;
  speedLimit = lerpSpeed;
}

CfgEncoder QuaternionValue::Encode() {
  return CfgEncoder().Add("b", BaseQuaternionLerp::Encode()).Add("trgf", targetValue);
}

bool QuaternionValue::Decode(std::string_view tag, std::string_view data) {
  if (tag == "b")
    DecodeBase<BaseQuaternionLerp>(*this, data);
  else if (tag == "trgf")
    DecodeInto(data, targetValue);
  else
    return false;
  return true;
}

}  // namespace morvaine::LinkedLerp
