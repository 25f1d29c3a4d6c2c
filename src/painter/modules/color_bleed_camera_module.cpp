/*
 * Keeps one shared set of animated lighting values and moves them step by step from the scene's
 * present look toward their targets. Targets come from the inspector or from a weather
 * configuration, whose text is written by EncodeWeather and read back by DecodeWeather when the
 * configuration is activated. ManagedUpdate then takes one linked step per call, writes the
 * current values to SceneLighting and the main light, and ends with UpdateShader for the custom
 * shaders. ReadCurrentValues goes the other way, from scene to values. As the values are static,
 * all module instances work on the same ones.
 */
#include "painter/modules/color_bleed_camera_module.h"

#include "engine/scene/lighting.h"
#include "engine/scene/transform.h"
#include "inspector_gui/choice.h"
#include "inspector_gui/full_window_service.h"
#include "inspector_gui/krin.h"
#include "painter/core/painter_camera.h"
#include "serialisation/cfg/cfg_decoder.h"
#include "serialisation/cfg/collection_readers.h"
#include "serialisation/cfg/object_readers.h"
#include "serialisation/cfg/std_extensions.h"
#include "serialisation/cfg/value_codecs.h"
#include "utilities/format.h"

namespace morvaine {
namespace {

/// The painter camera's main light, when there is a painter camera and it has one.
Light* MainLight() {
  PainterCamera* camera = PainterSystem::TexMGMT();
  return camera ? camera->mainDirectionalLight.Get() : nullptr;
}

}  // namespace

// A plain pointer that owns nothing; the configurations belong to the module's list, so the
// destructor has to clear it.
ColorBleedCameraModule::WeatherConfig* ColorBleedCameraModule::WeatherConfig::activeConfiguration =
    nullptr;

// Built on first use and kept for the rest of the run, which is why lerpsList can hold plain
// pointers to its members.
ColorBleedCameraModule::Values& ColorBleedCameraModule::values() {
  static Values shared;
  return shared;
}

ColorBleedCameraModule::WeatherConfig::~WeatherConfig() {
  // The comparison matters: destroying a configuration that is not active must leave the active
  // one in place.
  if (activeConfiguration == this) activeConfiguration = nullptr;
}

void ColorBleedCameraModule::WeatherConfig::SetActiveConfiguration(Configuration* configuration) {
  // Null or a configuration of another type gives null here, and ManagedUpdate then stops
  // animating.
  activeConfiguration = dynamic_cast<WeatherConfig*>(configuration);
  DecodeWeather(data);
}

CfgEncoder ColorBleedCameraModule::WeatherConfig::EncodeData() { return EncodeWeather(); }

// Writes targets, not current values, so text taken in the middle of a transition still describes
// where the scene is heading.
CfgEncoder ColorBleedCameraModule::EncodeWeather() {
  Values& v = values();
  CfgEncoder cody;
  cody.Add("sh", v.shadowStrength.TargetValue())
      .Add("sdst", v.shadowDistance)
      .Add("sc", v.skyColor.targetValue)
      .Add_Bool("fg", SceneLighting::fog)
      .Add("lcol", v.mainLightColor)
      .Add("lint", v.mainLightIntensity)
      .Add("lr", v.mainLightRotation)
      .Add("br", v.brightness)
      .Add("bl", v.colorBleed);
  // Fog details are stored only while fog is on. Text without them leaves the fog targets as they
  // were when it is read back.
  if (SceneLighting::fog) {
    cody.Add("fogCol", v.fogColor.targetValue)
        .Add("fogD", v.fogDistance)
        .Add("fogDen", v.fogDensity);
  }
  return cody;
}

// Sets targets only, so the lighting moves over later steps. The exception is "fg", which switches
// the fog at once. Tags may come in any order, an absent one keeps its present target, and an
// unknown one is skipped.
void ColorBleedCameraModule::DecodeWeather(std::string_view data) {
  Values& v = values();
  CfgDecoder cody(data);
  while (cody.GotData()) {
    const std::string tag(cody.GetNextTag());
    const std::string_view d = cody.GetData();
    using namespace DecodeExtensions;
    if (tag == "sh")
      v.shadowStrength.SetTargetValue(ToFloat(d));
    else if (tag == "sdst")
      v.shadowDistance.Decode(d);
    else if (tag == "sc")
      v.skyColor.targetValue = ToColor(d);
    else if (tag == "fg")
      SceneLighting::fog = ToBool(d);
    else if (tag == "lcol")
      v.mainLightColor.Decode(d);
    else if (tag == "lint")
      v.mainLightIntensity.Decode(d);
    else if (tag == "lr")
      v.mainLightRotation.Decode(d);
    else if (tag == "br")
      v.brightness.Decode(d);
    else if (tag == "bl")
      v.colorBleed.Decode(d);
    else if (tag == "fogCol")
      v.fogColor.targetValue = ToColor(d);
    else if (tag == "fogD")
      v.fogDistance.Decode(d);
    else if (tag == "fogDen")
      v.fogDensity.Decode(d);
  }
}

std::string ColorBleedCameraModule::ToolTip() const {
  return "This is not a postprocess effect. Color Bleed and Brightness modifies Global Shader "
         "Parameter used by Custom shaders included with the asset.";
}

void ColorBleedCameraModule::ManagedUpdate() {
  if (!WeatherConfig::activeConfiguration) return;
  Values& v = values();
  // Filled once with the values that need no light; the pointers stay good because values()
  // returns a static object.
  if (lerpsList.empty()) {
    lerpsList = {&v.shadowStrength, &v.shadowDistance, &v.fogColor,   &v.skyColor,
                 &v.fogDensity,     &v.fogDistance,    &v.colorBleed, &v.brightness};
  }
  // Clears the portion of the step before, which would otherwise still limit this one.
  ld.Reset();
  Light* light = MainLight();
  // A copy, so that the three light values join for this step only. Appended to lerpsList itself,
  // they would pile up with every step.
  std::vector<LinkedLerp::BaseLerp*> participants = lerpsList;
  if (light) {
    // Starts from the rotation the light really has, so a turn made elsewhere is not undone by a
    // stale current value.
    v.mainLightRotation.SetCurrentValue(light->GetTransform().Rotation());
    participants.insert(participants.end(),
                        {&v.mainLightIntensity, &v.mainLightColor, &v.mainLightRotation});
  }
  // The portions of all participants must be gathered before the first one moves. If brightness
  // could cover 0.5 of its way in this step and the sky colour only 0.1, both move by 0.1.
  for (LinkedLerp::BaseLerp* value : participants) value->Portion(ld);
  // Every value moves by the shared portion, also one that reported none (it could arrive within
  // this step on its own), so that all of them arrive together.
  for (LinkedLerp::BaseLerp* value : participants) value->Lerp(ld, false);
  // The step's portion stays until the next step, so that the inspector can tell which value
  // held the others back.

  SceneLighting::fogColor = v.fogColor.CurrentValue();
  if (SceneLighting::fog) {
    SceneLighting::fogEndDistance = v.fogDistance.CurrentValue();
    SceneLighting::fogDensity = v.fogDensity.CurrentValue();
  }
  SceneLighting::ambientSkyColor = v.skyColor.CurrentValue();
  SceneLighting::shadowDistance = v.shadowDistance.CurrentValue();
  if (light) {
    light->intensity = v.mainLightIntensity.CurrentValue();
    light->color = v.mainLightColor.CurrentValue();
    light->GetTransform().SetRotation(v.mainLightRotation.CurrentValue());
  }
  UpdateShader();
}

void ColorBleedCameraModule::UpdateShader() {
  const Values& v = values();
  // Bleed travels in the first component and brightness in the last: bleed 0.1 with brightness 2
  // gives (0.1, 0, 0, 2). Current values are sent, so shaders follow the transition.
  _lightProperty.SetGlobal(Vec4(v.colorBleed.CurrentValue(), 0, 0, v.brightness.CurrentValue()));
}

// Setting target and current together leaves no distance to animate. Bleed, brightness and shadow
// strength are not read here and keep their values.
void ColorBleedCameraModule::ReadCurrentValues() {
  Values& v = values();
  v.fogColor.SetTargetAndCurrentValue(SceneLighting::fogColor);
  if (SceneLighting::fog) {
    v.fogDistance.SetTargetAndCurrentValue(SceneLighting::fogEndDistance);
    v.fogDensity.SetTargetAndCurrentValue(SceneLighting::fogDensity);
  }
  v.skyColor.SetTargetAndCurrentValue(SceneLighting::ambientSkyColor);
  v.shadowDistance.SetTargetAndCurrentValue(SceneLighting::shadowDistance);
  if (Light* light = MainLight()) {
    v.mainLightColor.SetTargetAndCurrentValue(light->color);
    v.mainLightIntensity.SetTargetAndCurrentValue(light->intensity);
    v.mainLightRotation.SetTargetAndCurrentValue(light->GetTransform().Rotation());
  }
}

// The present lighting values are not part of this text; they are stored inside each
// configuration.
CfgEncoder ColorBleedCameraModule::Encode() {
  CfgEncoder cody = StdExtensions::EncodeUnrecognized(*this);
  if (!weatherConfigurations.empty()) cody.Add("cfgs", weatherConfigurations);
  return cody;
}

void ColorBleedCameraModule::Decode(std::string_view data) {
  CameraModuleBase::Decode(data);
  UpdateShader();
}

bool ColorBleedCameraModule::Decode(std::string_view tag, std::string_view data) {
  if (tag != "cfgs") return false;
  DecodeExtensions::Decode_List(data, weatherConfigurations);
  return true;
}

bool ColorBleedCameraModule::Inspect() {
  Values& v = values();
  // Created before the first control, because it has to cover every edit below.
  const krin::ChangeWatch changed;
  float bleed = v.colorBleed.TargetValue();
  if (krin::edit("Bleed", bleed, 0, 0.3f).nl()) v.colorBleed.SetTargetValue(bleed);
  float bright = v.brightness.TargetValue();
  if (krin::edit("Brightness", bright, 0, 8).nl()) v.brightness.SetTargetValue(bright);
  krin::enter_Inspect_AsList(v.shadowDistance, inspectedProperty, 3).nl();
  // An inspectedProperty of -1 means no value is opened; 3, 4 and 5 mark the opened shadow
  // distance, fog distance and fog density. The rows tested for -1 hide while one is open.
  if (inspectedProperty == -1) krin::toggle("Fog", SceneLighting::fog).nl();
  if (SceneLighting::fog) {
    if (inspectedProperty == -1) {
      krin::edit("Fog Color", v.fogColor.targetValue).nl();
      static const std::vector<krin::EnumOption> modes = {
          {0, "Linear"}, {1, "Exponential"}, {2, "Exponential Squared"}};
      int mode = static_cast<int>(SceneLighting::fogMode);
      if (krin::editEnum("Fog Mode", mode, modes).nl()) {
        SceneLighting::fogMode = static_cast<FogMode>(mode);
      }
    }
    // Linear fog is shaped by its distance and the exponential modes by density, so only the value
    // that matters is offered.
    if (SceneLighting::fogMode == FogMode::Linear) {
      krin::enter_Inspect_AsList(v.fogDistance, inspectedProperty, 4).nl();
    } else {
      krin::enter_Inspect_AsList(v.fogDensity, inspectedProperty, 5).nl();
    }
  }
  if (inspectedProperty == -1) krin::edit("Sky Color", v.skyColor.targetValue).nl();
  if (PainterCamera* camera = PainterSystem::TexMGMT()) {
    krin::edit("Main Directional Light", camera->mainDirectionalLight).nl();
    if (camera->mainDirectionalLight) {
      v.mainLightRotation.Inspect();
      float intensity = v.mainLightIntensity.TargetValue();
      if (krin::edit("Light Intensity", intensity).nl()) {
        v.mainLightIntensity.SetTargetValue(intensity);
      }
      krin::edit("Light Color", v.mainLightColor.targetValue).nl();
    }
  }
  // Only a new configuration takes the present values: one that was pasted or moved in keeps the
  // targets it stored.
  const krin::ListResult list =
      krin::edit_List("Configurations", weatherConfigurations, _inspectedConfiguration);
  list.nl();
  if (list.added >= 0 && weatherConfigurations.at(list.added)) {
    WeatherConfig& added = *weatherConfigurations.at(list.added);
    // The order counts: the scene is read into the targets, the targets are stored as text, and
    // only then is the configuration made current, since activation decodes that text.
    ReadCurrentValues();
    added.data = EncodeWeather().ToString();
    added.SetAsCurrent();
  }
  // Below 1, the last step did not reach the targets, so the value that limited it is named.
  if (ld.MinPortion() < 1) {
    krin::write(BwUtils::F("Lerping {0}", ld.dominantParameter));
    krin::FullWindowService::DocumentationClickOpen(
        [] {
          krin::write(
              "Each parameter has a transition speed. THis text shows which parameter sets speed "
              "for others (the slowest one). If Transition is too slow, increase this parameter's "
              "speed");
          krin::nl();
          return false;
        },
        "Lerping");
    krin::nl();
  }
  // Shows an edit at once. UpdateShader is called again because ManagedUpdate returns early while
  // no configuration is active.
  if (changed) {
    ManagedUpdate();
    UpdateShader();
  }
  return changed;
}

}  // namespace morvaine
