/*
 * Connects the animated values to live scene objects: reading asks the object for its present
 * state and writing changes it directly, so a change made elsewhere is picked up by the next read.
 * While the object is missing, a read returns the target, which leaves no distance to cover.
 * `GraphicAlpha` also hides its graphic at the start, which ties it to the order of `SetGraphic`
 * and `Decode`.
 */
#include "animation_ui/linked_lerp/scene_values.h"

#include "animation_ui/linked_lerp/base_record.h"

namespace morvaine::LinkedLerp {

Vec3 TransformPosition::CurrentValue() const {
  return transform ? transform->Position() : targetValue;
}

void TransformPosition::SetCurrentValue(Vec3 value) {
  if (transform) transform->SetPosition(value);
}

// Relative to the parent, whereas `TransformPosition` works in world space.
Vec3 TransformLocalPosition::CurrentValue() const {
  return transform ? transform->LocalPosition() : targetValue;
}

void TransformLocalPosition::SetCurrentValue(Vec3 value) {
  if (transform) transform->SetLocalPosition(value);
}

Vec3 TransformLocalScale::CurrentValue() const {
  return transform ? transform->LocalScale() : targetValue;
}

void TransformLocalScale::SetCurrentValue(Vec3 value) {
  if (transform) transform->SetLocalScale(value);
}

TransformLocalRotation::TransformLocalRotation(Ref<Transform> transform, float nspeed)
    : TransformValue(std::move(transform), nspeed) {
  // Goes through the member, because the parameter of the same name has been moved from. With no
  // transform this assigns the target to itself.
  targetValue = CurrentValue();
}

Quat TransformLocalRotation::CurrentValue() const {
  return transform ? transform->LocalRotation() : targetValue;
}

void TransformLocalRotation::SetCurrentValue(Quat value) {
  if (transform) transform->SetLocalRotation(value);
}

RectTransformVector2Value::RectTransformVector2Value(Ref<RectTransform> rect, float nspeed)
    : rectTransform(std::move(rect)) {
  speedLimit = nspeed;
}

// Rebuilds one buffer per call, which is why an earlier view goes stale. A rect named "Panel"
// gives "Panel Anchored Position".
std::string_view RectTransformVector2Value::Name_Internal() const {
  name_ = rectTransform ? rectTransform->Name().c_str() : "?";
  return name_.append(NameSuffix_Internal());
}

Vec2 RectangleTransformAnchoredPositionValue::CurrentValue() const {
  return rectTransform ? rectTransform->AnchoredPosition() : targetValue;
}

void RectangleTransformAnchoredPositionValue::SetCurrentValue(Vec2 value) {
  if (rectTransform) rectTransform->SetAnchoredPosition(value);
}

Vec2 RectangleTransformWidthHeight::CurrentValue() const {
  return rectTransform ? rectTransform->SizeDelta() : targetValue;
}

void RectangleTransformWidthHeight::SetCurrentValue(Vec2 value) {
  if (rectTransform) rectTransform->SetSizeDelta(value);
}

void GraphicAlpha::SetGraphic(Ref<Graphic> value) {
  graphic = std::move(value);
  if (setZeroOnStart && !defaultSet) {
    SetCurrentValue(0);
    // Makes the hiding happen once: with a target of 1 the first graphic starts at 0 and fades in,
    // while a later one keeps its own alpha.
    defaultSet = true;
  }
}

float GraphicAlpha::CurrentValue() const { return graphic ? graphic->Alpha() : targetValue; }

void GraphicAlpha::SetCurrentValue(float value) {
  if (graphic) graphic->SetAlpha(value);
}

CfgEncoder GraphicAlpha::Encode() {
  return CfgEncoder().Add("bb", BaseFloatLerp::Encode()).Add_Bool("zero", setZeroOnStart);
}

void GraphicAlpha::Decode(std::string_view data) {
  // The whole record is read first, since "zero" may change the flag that the next line tests.
  // `defaultSet` stays unset, so a graphic assigned afterwards is still hidden.
  BaseFloatLerp::Decode(data);
  if (setZeroOnStart && !defaultSet) SetCurrentValue(0);
}

bool GraphicAlpha::Decode(std::string_view tag, std::string_view data) {
  if (tag == "bb")
    DecodeBase<BaseFloatLerp>(*this, data);
  else if (tag == "zero")
    DecodeExtensions::DecodeInto(data, setZeroOnStart);
  else
    return BaseFloatLerp::Decode(tag, data);
  return true;
}

Color GraphicColor::CurrentValue() const { return graphic ? graphic->GetColor() : targetValue; }

void GraphicColor::SetCurrentValue(Color value) {
  if (graphic) graphic->SetColor(value);
}

}  // namespace morvaine::LinkedLerp
