/*
 * Draws the inspector for the animated values and for the step data they share. A list row is a
 * short form that ends in an enter button, while a full panel calls its base panel first and then
 * adds its own fields. Both report whether something was edited, through a `ChangeWatch` or the
 * base's result. For spatial values that result also has an effect: a change to the settings
 * resets the target.
 */
#include "animation_ui/linked_lerp.h"
#include "inspector_gui/krin.h"
#include "utilities/format.h"

namespace morvaine {
namespace {

constexpr std::string_view kOwnParametersHint = "Will this config contain new parameters";

// Writes `edited` on a click alone, so the rows of one list can share the variable.
void EnterButton(int ind, int& edited) {
  if (krin::Click(icon::Enter)) edited = ind;
}

// Callers pass `Enabled()`, which is also false while the driven object is missing, so "Not
// Possible" can appear beside a mode that does move.
void WriteWhetherPossible(bool enabled) {
  const char* text = enabled ? "Lerp Possible" : "Lerp Not Possible";
  krin::write(enabled ? icon::Active : icon::InActive, text);
  krin::write(text);
}

}  // namespace

bool LerpData::Inspect() {
  const krin::ChangeWatch changed;
  krin::edit("Dominant Parameter", dominantParameter).nl();
  krin::edit("Reboot calls", _resets).nl();
  return changed;
}

bool LerpData::InspectInList(IInspectedList&, int ind, int& edited) {
  const krin::ChangeWatch changed;
  krin::write(BwUtils::F("Lerp DP: {0} [{1}]", dominantParameter, _resets));
  if (krin::Click(icon::Refresh, "Reset stats")) {
    dominantParameter = "None";
    _resets = 0;
  }
  EnterButton(ind, edited);
  return changed;
}

namespace LinkedLerp {

bool BaseLerp::Inspect() {
  const krin::ChangeWatch changed;
  krin::write(NameForDisplayKRIN());
  krin::toggle(allowChangeParameters, icon::Edit, icon::Lock, kOwnParametersHint).nl();
  // The lock toggle above stays visible, since it is the way to get the hidden mode and speed
  // back.
  if (!allowChangeParameters) return changed;

  krin::editEnum({"Lerp Speed Mode ", 110}, lerpMode).nl();
  WriteWhetherPossible(Enabled());
  krin::nl();
  if (HasOwnSpeed()) {
    krin::edit(lerpMode == LerpSpeedMode::SpeedThreshold ? "Max Speed" : "Speed", speedLimit).nl();
  }
  return changed;
}

bool BaseLerp::InspectInList(IInspectedList&, int ind, int& edited) {
  // Copied, because the view lasts only until the next `Name_Internal` call and suffixes are
  // joined to it below.
  const std::string name(Name_Internal());
  const krin::ChangeWatch watch;
  if (!allowChangeParameters) {
    krin::toggleIcon({name, kOwnParametersHint}, allowChangeParameters);
  } else {
    WriteWhetherPossible(Enabled());
    if (HasOwnSpeed()) {
      krin::edit(name + (lerpMode == LerpSpeedMode::SpeedThreshold ? " Thld" : " Speed"),
                 speedLimit);
    } else {
      krin::editEnum(name + " Mode", lerpMode);
    }
  }
  // Read before the enter button is drawn, so the result covers the edits alone; `BaseSpatialLerp`
  // resets its target on it.
  const bool changed = watch;
  EnterButton(ind, edited);
  return changed;
}

bool BaseFloatLerp::Inspect() {
  const bool changed = BaseLerp::Inspect();
  krin::nl(BwUtils::F("{0} => {1}", CurrentValue(), TargetValue()));
  return changed;
}

bool BaseColorLerp::Inspect() {
  const krin::ChangeWatch changed;
  BaseLerp::Inspect();
  krin::edit(targetValue).nl();
  return changed;
}

template <class T>
bool BaseSpatialLerp<T>::Inspect() {
  const krin::ChangeWatch changed;
  // A changed setting stops the motion where it is: at 2 on the way to 10, a new speed makes the
  // target 2. This runs before the target field, so a target typed there is kept.
  if (BaseLerp::Inspect()) this->targetValue = this->CurrentValue();
  if (this->lerpMode != LerpSpeedMode::LerpDisabled) krin::edit("Target", this->targetValue).nl();
  return changed;
}

template <class T>
bool BaseSpatialLerp<T>::InspectInList(IInspectedList& list, int ind, int& edited) {
  const bool changed = BaseLerp::InspectInList(list, ind, edited);
  if (changed) this->targetValue = this->CurrentValue();
  return changed;
}

// The template bodies are in this source file, so another spatial type needs its own pair of lines
// here to link.
template bool BaseSpatialLerp<Vec2>::Inspect();
template bool BaseSpatialLerp<Vec3>::Inspect();
template bool BaseSpatialLerp<Quat>::Inspect();
template bool BaseSpatialLerp<Vec2>::InspectInList(IInspectedList&, int, int&);
template bool BaseSpatialLerp<Vec3>::InspectInList(IInspectedList&, int, int&);
template bool BaseSpatialLerp<Quat>::InspectInList(IInspectedList&, int, int&);

bool FloatValue::InspectInList(IInspectedList&, int ind, int& edited) {
  // Edits the target, which the current value then follows in steps. With the parameters locked no
  // field is drawn, and the row is just its enter button.
  const bool changed = allowChangeParameters && (minMax ? krin::edit(_name, targetValue, min, max)
                                                        : krin::edit(_name, targetValue));
  EnterButton(ind, edited);
  return changed;
}

bool QuaternionValue::InspectInList(IInspectedList&, int ind, int& edited) {
  const bool changed = allowChangeParameters && krin::edit(_name, targetValue);
  EnterButton(ind, edited);
  return changed;
}

bool GraphicAlpha::Inspect() {
  const krin::ChangeWatch changed;
  BaseFloatLerp::Inspect();
  // Changing the flag leaves the alpha alone; `SetGraphic` and `Decode` act on it later.
  krin::toggleIcon("Set zero On Start", setZeroOnStart).nl();
  return changed;
}

bool MaterialFloat::Inspect() {
  const krin::ChangeWatch changed;
  BaseLerp::Inspect();
  krin::edit({"Target", 70}, targetValue).nl();
  // Written out at once rather than at the next step. The target is unchanged, so later steps move
  // the value back towards it.
  if (krin::edit("Value", _property->latestValue).nl()) Set();
  return changed;
}

bool MaterialColor::Inspect() {
  const krin::ChangeWatch changed;
  BaseLerp::Inspect();
  if (IKRIN* handle = As<IKRIN>(_property.get())) handle->Inspect();
  return changed;
}

bool BaseMaterialTextureTransition::Inspect() {
  const krin::ChangeWatch changed;
  BaseFloatLerp::Inspect();
  // The start action can be edited just when `Encode` would store it.
  if (allowChangeParameters) {
    krin::editEnum({"On Start:", 60}, _onStart).nl();
    krin::edit({BwUtils::F("Texture[{0}]", _targetTextures.size()), 90}, Current()).nl();
  } else {
    krin::nl(TargetTexture());
  }
  return changed;
}

}  // namespace LinkedLerp
}  // namespace morvaine
