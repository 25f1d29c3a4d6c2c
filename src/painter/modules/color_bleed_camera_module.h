#pragma once

// Drives the scene's global lighting: the colour bleed and brightness that custom shaders read
// from "tp_COLOR_BLEED", the fog, the ambient sky colour, the shadow distance and the painter's
// main light. All of them are animated values that move together toward their targets; named
// weather configurations store sets of targets, and activating one animates the scene toward it.

#include <memory>
#include <vector>

#include "animation_ui/lerp_data.h"
#include "animation_ui/linked_lerp/plain_values.h"
#include "painter/core/camera_module_base.h"
#include "serialisation/cfg/configuration.h"
#include "shader_properties/shader_property.h"

namespace morvaine {

class ColorBleedCameraModule final : public CameraModuleBase {
 public:
  static constexpr std::string_view tag = "Color Mgmt";
  std::string_view ClassTag() const override { return tag; }

  /// A stored set of lighting targets.
  class WeatherConfig final : public Configuration {
   public:
    /// A configuration that goes, from its list or with its module, is active no longer.
    ~WeatherConfig() override;

    static WeatherConfig* activeConfiguration;
    Configuration* ActiveConfiguration() const override { return activeConfiguration; }
    /// Stores the active one, then loads this configuration's targets whatever was given.
    void SetActiveConfiguration(Configuration* configuration) override;
    CfgEncoder EncodeData() override;
  };

  /// The animated values, shared by every instance.
  struct Values {
    LinkedLerp::FloatValue brightness{1, 1, "Brightness"};
    LinkedLerp::FloatValue colorBleed{0, 0.1f, "Color Bleed"};
    LinkedLerp::ColorValue mainLightColor{"Light Color"};
    LinkedLerp::FloatValue mainLightIntensity{1, 1, "Main Light Intensity"};
    LinkedLerp::QuaternionValue mainLightRotation{"Main light rotation", Quat(1, 0, 0, 0)};
    LinkedLerp::ColorValue fogColor{"Fog Color"};
    LinkedLerp::ColorValue skyColor{"Sky Color"};
    LinkedLerp::FloatValue shadowStrength{1, 1, "Shadow Strength"};
    LinkedLerp::FloatValue shadowDistance{100, 500, 10, 1000, "Shadow Distance"};
    LinkedLerp::FloatValue fogDistance{100, 500, 0.01f, 1000, "Fog Distance"};
    LinkedLerp::FloatValue fogDensity{0.01f, 0.01f, 0.00001f, 0.1f, "Fog Density"};
  };
  static Values& values();

  /// The weather text of the present targets, and its reader.
  static CfgEncoder EncodeWeather();
  static void DecodeWeather(std::string_view data);

  std::string NameForDisplayKRIN() const override { return "Bleed & Brightness"; }
  std::string ToolTip() const override;

  /// One linked step toward the active configuration; nothing while none is active.
  void ManagedUpdate() override;
  /// Seeds "tp_COLOR_BLEED", which shaders read before any text was decoded.
  void Enable() override { UpdateShader(); }
  void UpdateShader();
  /// Takes targets and current values from the scene as it is.
  void ReadCurrentValues();

  CfgEncoder Encode() override;
  void Decode(std::string_view data) override;
  bool Decode(std::string_view tag, std::string_view data) override;
  bool Inspect() override;

  std::vector<std::shared_ptr<WeatherConfig>> weatherConfigurations;
  ShaderProperty::VectorValue _lightProperty{"tp_COLOR_BLEED"};
  LerpData ld;
  std::vector<LinkedLerp::BaseLerp*> lerpsList;
  int inspectedProperty = -1;

 private:
  int _inspectedConfiguration = -1;
};

}  // namespace morvaine
