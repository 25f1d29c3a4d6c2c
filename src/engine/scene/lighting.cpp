/*
 * Lists every light from construction to destruction and copies the fog, ambient and main light
 * values into the shader globals. Nothing is pushed when a value changes, so shaders see a change
 * only after the next `Publish`.
 */
#include "engine/scene/lighting.h"

#include <algorithm>

#include "engine/core/instances.h"
#include "engine/graphics/shader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace morvaine {

Light::Light() { Instances<Light>().push_back(this); }
Light::~Light() { std::erase(Instances<Light>(), this); }

Light* Light::Main() {
  // Constructors append and erasing keeps the order, so the first running light is the oldest.
  for (Light* light : Instances<Light>()) {
    if (light->IsRunning()) return light;
  }
  return nullptr;
}

namespace SceneLighting {

void Publish() {
  static const PropertyId kFogColor("_FogColor");
  static const PropertyId kFogParams("_FogParams");
  static const PropertyId kAmbientSky("_AmbientSky");
  static const PropertyId kLightColor("_LightColor");
  static const PropertyId kLightDirection("_LightDirection");

  PropertyBlock& globals = Shader::Globals();
  // Zero is kept for no fog, so the enum moves up by one: `ExponentialSquared`, 2, is sent as 3.
  const float mode = fog ? static_cast<float>(fogMode) + 1 : 0;
  globals.SetColor(kFogColor, fogColor);
  globals.SetVector(kFogParams, {fogStartDistance, fogEndDistance, fogDensity, mode});
  globals.SetColor(kAmbientSky, ambientSkyColor);

  const Light* light = Light::Main();
  const Color lit = light ? light->color * light->intensity : Color::Black();
  globals.SetColor(kLightColor, {lit.r, lit.g, lit.b, 1});
  const Vec3 direction = light ? light->GetTransform().Forward() : kForward;
  globals.SetVector(kLightDirection, {direction, 0});
}

}  // namespace SceneLighting
}  // namespace morvaine
