/*
 * Animates a number, colour or vector kept in a shader property handle. A step first moves the
 * handle's value and then writes it to the material that `GetMaterial` finds, or globally when
 * there is none. Setting the current value changes the handle alone and leaves the writing to the
 * next step or to `Set`. The concrete classes differ in the handle they create and in whether they
 * start at their target.
 */
#include "animation_ui/linked_lerp/shader_values.h"

#include "animation_ui/linked_lerp/base_record.h"
#include "shader_properties/shader_features.h"

namespace morvaine::LinkedLerp {
namespace {

// These tags are part of the stored format: if one changes, targets saved under it are no longer
// read.
template <class T>
constexpr std::string_view kTargetTag = "f";
template <>
constexpr std::string_view kTargetTag<Color> = "c";
template <>
constexpr std::string_view kTargetTag<Vec4> = "v4";

}  // namespace

template <class T>
BaseShaderLerp<T>::BaseShaderLerp(std::unique_ptr<Handle> property, T startingValue,
                                  float startingSpeed, std::shared_ptr<Material> m,
                                  Ref<Renderer> renderer)
    : material(std::move(m)), rendy(std::move(renderer)), _property(std::move(property)) {
  // Reaches no material yet. `defaultSet` is still false, so the first step writes the value even
  // when it equals the target.
  _property->latestValue = startingValue;
  this->speedLimit = startingSpeed;
}

template <class T>
void BaseShaderLerp<T>::SetCurrentValue(T value) {
  _property->latestValue = value;
  // `IsAtRest` requires this flag, so clearing it gets the next step past the check in
  // `LerpSubInternal`.
  this->defaultSet = false;
}

template <class T>
std::shared_ptr<Material> BaseShaderLerp<T>::GetMaterial() const {
  // The value's own material comes first. Once that is destroyed the renderer's is used, so the
  // lookup is repeated for each write instead of being cached.
  return IsAlive(material) ? material : BwEngine::MaterialWhatever(rendy);
}

template <class T>
void BaseShaderLerp<T>::Set(IfAlive<Material> on) {
  // Only the form with a value switches a handle's keyword.
  if (on) {
    _property->SetOn(on, CurrentValue());
  } else {
    _property->SetGlobal();
  }
}

template <class T>
bool BaseShaderLerp<T>::LerpInternal(float portion) {
  // A disabled or resting value returns here, so nothing is written to the material.
  if (!LerpSubInternal(portion)) return false;
  Set();
  return true;
}

template <class T>
bool BaseShaderLerp<T>::LerpSubInternal(float portion) {
  if (!this->Enabled() || this->IsAtRest()) return false;
  // The portion is of the remaining distance: from 0 towards 1, two steps of 0.25 give 0.25 and
  // then 0.4375.
  _property->latestValue = morvaine::Lerp(CurrentValue(), this->targetValue, portion);
  return true;
}

// The settings sit two levels deep, a "b" inside a "b", and `Decode` unwraps both. The target is
// stored, but not the current value.
template <class T>
CfgEncoder BaseShaderLerp<T>::Encode() {
  return CfgEncoder()
      .Add("b", CfgEncoder().Add("b", BaseLerp::Encode()))
      .Add(kTargetTag<T>, this->targetValue);
}

template <class T>
bool BaseShaderLerp<T>::Decode(std::string_view tag, std::string_view data) {
  if (tag == "b") {
    DecodeExtensions::Decode_Delegate(data, [&](std::string_view inner, std::string_view record) {
      if (inner == "b") DecodeBase<BaseLerp>(*this, record);
    });
  } else if (tag == kTargetTag<T>) {
    DecodeExtensions::DecodeInto(data, this->targetValue);
  } else {
    return false;
  }
  return true;
}

// Matches the `extern template` lines in the header; a new value type needs an entry in both
// places, and a tag above if "f" does not suit it.
template class BaseShaderLerp<float>;
template class BaseShaderLerp<Color>;
template class BaseShaderLerp<Vec4>;

// Takes the renderer before the material, the reverse of the base and of the colour and vector
// classes.
MaterialFloat::MaterialFloat(std::string nName, float startingValue, float startingSpeed,
                             Ref<Renderer> renderer, std::shared_ptr<Material> m)
    : BaseShaderLerp(std::make_unique<Handle>(std::move(nName)), startingValue, startingSpeed,
                     std::move(m), std::move(renderer)) {
  // The base leaves the target at zero, so without this the value would drift away from its start.
  targetValue = startingValue;
}

MaterialFloat::MaterialFloat(std::string nName, std::string featureDirective, float startingValue,
                             float startingSpeed, Ref<Renderer> renderer,
                             std::shared_ptr<Material> m)
    : BaseShaderLerp(std::make_unique<ShaderProperty::FloatFeature>(std::move(nName),
                                                                    std::move(featureDirective)),
                     startingValue, startingSpeed, std::move(m), std::move(renderer)) {
  targetValue = startingValue;
}

MaterialColor::MaterialColor(std::string nName, Color startingValue, float startingSpeed,
                             std::shared_ptr<Material> m, Ref<Renderer> renderer)
    : BaseShaderLerp(std::make_unique<ShaderProperty::ColorFloat4Value>(std::move(nName)),
                     startingValue, startingSpeed, std::move(m), std::move(renderer)) {}

// Differs from the constructor above in the handle alone: this one also carries the keyword, which
// `Set` switches when there is a material to write to.
MaterialColor::MaterialColor(std::string nName, Color startingValue,
                             std::string shaderFeatureDirective, float startingSpeed,
                             std::shared_ptr<Material> m, Ref<Renderer> renderer)
    : BaseShaderLerp(std::make_unique<ShaderProperty::ColorFeature>(
                         std::move(nName), std::move(shaderFeatureDirective)),
                     startingValue, startingSpeed, std::move(m), std::move(renderer)) {}

MaterialVector4::MaterialVector4(std::string nName, Vec4 startingValue, float startingSpeed,
                                 std::shared_ptr<Material> m, Ref<Renderer> renderer)
    : BaseShaderLerp(std::make_unique<Handle>(std::move(nName)), startingValue, startingSpeed,
                     std::move(m), std::move(renderer)) {}

}  // namespace morvaine::LinkedLerp
