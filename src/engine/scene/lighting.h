#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace morvaine {

/// A directional light that shines along its object's forward axis. The lit shaders take their sun
/// from `Light::Main()`; other lights are there for the code that hands them to shaders of its own.
class Light final : public Component {
 public:
  Light();
  ~Light() override;

  /// The oldest running light, or null.
  static Light* Main();

  Color color = Color::White();
  /// Multiplies the colour.
  float intensity = 1;
};

/// How fog thickens with the distance d from the camera. `Linear` runs from the start distance to
/// the end distance; the others are 1 - e^(-density d) and 1 - e^(-(density d)^2).
enum class FogMode { Linear, Exponential, ExponentialSquared };

/// What lights the whole scene alike. Every camera hands it to shaders before it draws (`Publish`).
namespace SceneLighting {

inline bool fog = false;
inline FogMode fogMode = FogMode::ExponentialSquared;
inline Color fogColor = Color::Grey();
/// World units from the camera.
inline float fogStartDistance = 0;
inline float fogEndDistance = 300;
inline float fogDensity = 0.01f;
/// What a surface facing away from every light shows.
inline Color ambientSkyColor = {0.21f, 0.23f, 0.26f};
/// How far from the camera shadows are drawn, in world units. No built-in shader casts shadows.
inline float shadowDistance = 150;

/// Sets the shader globals of the values above and of the main light:
/// "_FogColor"; "_FogParams" = (start, end, density, mode) with mode 0 for no fog, 1 linear,
/// 2 exponential, 3 squared; "_AmbientSky"; "_LightColor" = colour times intensity (black without a
/// light); "_LightDirection" = the way the light shines, in world space.
void Publish();

}  // namespace SceneLighting
}  // namespace morvaine
