#pragma once

#include <string>
#include <utility>

#include "shader_properties/shader_property.h"
#include "utilities/bw_engine/materials.h"

namespace morvaine::ShaderProperty {

/// A handle that also switches a keyword, so that a shader pays for an effect only while it shows.
/// Blocks and renderers have no keywords.
template <class T>
class IndexWithShaderFeatureGeneric : public IndexGeneric<T> {
 public:
  IndexWithShaderFeatureGeneric(std::string name, std::string featureDirective)
      : IndexGeneric<T>(std::move(name)), _featureDirective(std::move(featureDirective)) {}

  virtual bool DirectiveEnabledForLastValue() const = 0;

  using IndexGeneric<T>::SetOn;
  Material* SetOn(IfAlive<Material> material, const T& value) override {
    IndexGeneric<T>::SetOn(material, value);
    BwEngine::SetShaderKeyword(material, _featureDirective, DirectiveEnabledForLastValue());
    return material.Get();
  }

 private:
  /// Touches the global keyword only when it differs from what this handle last set.
  void WriteGlobal() override {
    const bool on = DirectiveEnabledForLastValue();
    if (std::exchange(_directiveGlobalValue, on) != on) {
      BwEngine::SetShaderKeyword(_featureDirective, on);
    }
    IndexGeneric<T>::WriteGlobal();
  }

  std::string _featureDirective;
  bool _directiveGlobalValue = false;
};

/// Its keyword is on while the value is positive.
class FloatFeature final : public IndexWithShaderFeatureGeneric<float> {
 public:
  using IndexWithShaderFeatureGeneric::IndexWithShaderFeatureGeneric;

  bool DirectiveEnabledForLastValue() const override { return latestValue > 1.4e-44f; }
};

/// Its keyword is on while the colour is visible.
class ColorFeature final : public IndexWithShaderFeatureGeneric<Color>, public IKRIN {
 public:
  using IndexWithShaderFeatureGeneric::IndexWithShaderFeatureGeneric;

  /// A shared handle of "_TintColor", apart from that of `ColorFloat4Value`.
  static ColorFloat4Value& tintColor() {
    static ColorFloat4Value handle("_TintColor");
    return handle;
  }

  bool DirectiveEnabledForLastValue() const override { return latestValue.a > 0.01f; }
  bool Inspect() override;
};

/// A global keyword.
class ShaderKeyword final : public IKRIN {
 public:
  explicit ShaderKeyword(std::string name) : _name(std::move(name)) {}

  /// What was last set through this handle.
  bool Enabled() const { return lastValue; }
  void SetEnabled(bool enabled) {
    lastValue = enabled;
    BwEngine::SetShaderKeyword(_name, enabled);
  }

  bool Inspect() override;

 private:
  std::string _name;
  bool lastValue = false;
};

}  // namespace morvaine::ShaderProperty
