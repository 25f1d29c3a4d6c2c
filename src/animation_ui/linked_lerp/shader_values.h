#pragma once

#include <memory>
#include <string>

#include "animation_ui/linked_lerp/base_lerp.h"
#include "shader_properties/shader_property.h"

namespace morvaine::LinkedLerp {

/// Drives a shader property: of its material, else of its renderer's, else the global one.
template <class T>
class BaseShaderLerp : public TargetedLerp<T> {
 public:
  T CurrentValue() const override { return _property->latestValue; }
  /// The next step writes the value out, even if it is the target.
  void SetCurrentValue(T value) override;

  /// Null when the value is global.
  std::shared_ptr<Material> GetMaterial() const;
  /// Writes the current value out now.
  void Set() { Set(GetMaterial()); }
  void Set(IfAlive<Material> on);
  bool LerpInternal(float portion) override;

  CfgEncoder Encode() override;
  using BaseLerp::Decode;
  bool Decode(std::string_view tag, std::string_view data) override;

  std::shared_ptr<Material> material;
  Ref<Renderer> rendy;

 protected:
  using Handle = ShaderProperty::IndexGeneric<T>;

  BaseShaderLerp(std::unique_ptr<Handle> property, T startingValue, float startingSpeed,
                 std::shared_ptr<Material> m, Ref<Renderer> renderer);

  std::string_view Name_Internal() const override { return _property->Name(); }

  std::unique_ptr<Handle> _property;

 private:
  /// Moves the handle's value without writing it out.
  bool LerpSubInternal(float portion);
};

extern template class BaseShaderLerp<float>;
extern template class BaseShaderLerp<Color>;
extern template class BaseShaderLerp<Vec4>;

/// Starts at rest.
class MaterialFloat final : public BaseShaderLerp<float> {
 public:
  MaterialFloat(std::string nName, float startingValue, float startingSpeed = 1,
                Ref<Renderer> renderer = nullptr, std::shared_ptr<Material> m = nullptr);
  /// Also keeps the keyword `featureDirective` on while the value is positive.
  MaterialFloat(std::string nName, std::string featureDirective, float startingValue = 0,
                float startingSpeed = 1, Ref<Renderer> renderer = nullptr,
                std::shared_ptr<Material> m = nullptr);

  bool Inspect() override;
};

/// Aims at zero until it is given a target.
class MaterialColor final : public BaseShaderLerp<Color> {
 public:
  MaterialColor(std::string nName, Color startingValue, float startingSpeed = 1,
                std::shared_ptr<Material> m = nullptr, Ref<Renderer> renderer = nullptr);
  /// Also keeps the keyword `shaderFeatureDirective` on while the colour is visible.
  MaterialColor(std::string nName, Color startingValue, std::string shaderFeatureDirective,
                float startingSpeed = 1, std::shared_ptr<Material> m = nullptr,
                Ref<Renderer> renderer = nullptr);

  bool Inspect() override;
};

/// Aims at zero until it is given a target.
class MaterialVector4 final : public BaseShaderLerp<Vec4> {
 public:
  MaterialVector4(std::string nName, Vec4 startingValue, float startingSpeed = 1,
                  std::shared_ptr<Material> m = nullptr, Ref<Renderer> renderer = nullptr);
};

}  // namespace morvaine::LinkedLerp
