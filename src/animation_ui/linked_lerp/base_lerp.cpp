/*
 * Steps an animated value toward its target, by its group's shared portion or at its own speed.
 * `Portion` offers LerpData what the speed allows, and `Lerp` then moves by the outcome, so the
 * whole group has to make its offers before the first value moves.
 */
#include "animation_ui/linked_lerp/base_lerp.h"

#include "animation_ui/lerp_measure.h"
#include "serialisation/cfg/object_readers.h"

namespace morvaine::LinkedLerp {

void BaseLerp::Portion(LerpData& ld) {
  if (UsingLinkedThreshold()) {
    if (float portion = ld.MinPortion(); Portion(portion)) ld.AddPortion(portion, *this);
  } else if (lerpMode == LerpSpeedMode::UnlinkedSpeed && Enabled()) {
    float portion = 1;
    Portion(portion);
    ld.AddPortion(portion, *this);
  }
}

void BaseLerp::Lerp(LerpData& ld, bool canSkipLerp) {
  if (!Enabled()) return;
  float portion = ld.Portion(canSkipLerp);
  // An unlinked value works out its portion afresh: with 0.5 of its own it covers half the way
  // even if the step's is 0.1. A skip keeps the 1 from `ld`.
  if (lerpMode == LerpSpeedMode::UnlinkedSpeed && !canSkipLerp) {
    portion = 1;
    Portion(portion);
  }
  LerpInternal(portion);
  defaultSet = true;
}

CfgEncoder BaseLerp::Encode() {
  CfgEncoder cody;
  cody.Add_Bool("ch", allowChangeParameters);
  // Without this flag the mode and speed are not written, and decoding leaves them as they are.
  if (!allowChangeParameters) return cody;
  cody.Add("lm", lerpMode);
  if (HasOwnSpeed()) cody.Add("sp", speedLimit);
  return cody;
}

bool BaseLerp::Decode(std::string_view tag, std::string_view data) {
  using DecodeExtensions::DecodeInto;
  if (tag == "ch")
    DecodeInto(data, allowChangeParameters);
  else if (tag == "lm")
    DecodeInto(data, lerpMode);
  else if (tag == "sp")
    DecodeInto(data, speedLimit);
  else
    return false;
  return true;
}

template <class T>
bool BaseLerpGeneric<T>::Portion(float& portion) const {
  return LerpUtils::SpeedToMinPortion(
      speedLimit, lerp_measure::Distance(CurrentValue(), TargetValue()), portion);
}

template <class T>
bool BaseLerpGeneric<T>::LerpInternal(float portion) {
  if (!Enabled() || IsAtRest()) return false;
  SetCurrentValue(morvaine::Lerp(CurrentValue(), TargetValue(), portion));
  return true;
}

template <class T>
bool BaseLerpGeneric<T>::IsAtTarget() const {
  return lerp_measure::Same(CurrentValue(), TargetValue());
}

// The template members are defined here and not in the header, so a value type missing from this
// list fails to link.
template class BaseLerpGeneric<float>;
template class BaseLerpGeneric<Color>;
template class BaseLerpGeneric<Vec2>;
template class BaseLerpGeneric<Vec3>;
template class BaseLerpGeneric<Vec4>;
template class BaseLerpGeneric<Quat>;

}  // namespace morvaine::LinkedLerp
