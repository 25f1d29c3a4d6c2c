// The scene's lighting, as every camera publishes it before it draws: one directional light, an
// ambient sky colour and fog. Either stage may call these.
uniform vec4 _LightColor;      // colour times intensity; black without a light
uniform vec4 _LightDirection;  // the way the light shines, world space
uniform vec4 _AmbientSky;
uniform vec4 _FogColor;
uniform vec4 _FogParams;       // start, end, density, mode: 0 none, 1 linear, 2 exp, 3 exp squared
uniform vec4 _CameraPosition;  // world space

// What a surface of this normal receives from the light and the sky.
vec3 SceneLight(vec3 normal) {
  float facing = max(dot(normal, -_LightDirection.xyz), 0.0) / max(length(normal), 1e-5);
  return _AmbientSky.rgb + _LightColor.rgb * facing;
}

// How much of a surface at this world point shows through the fog: 1 is all of it.
float FogVisibility(vec3 world) {
  float mode = _FogParams.w;
  if (mode < 0.5) return 1.0;
  float distance = length(world - _CameraPosition.xyz);
  if (mode < 1.5) {
    float span = max(_FogParams.y - _FogParams.x, 1e-5);
    return clamp((_FogParams.y - distance) / span, 0.0, 1.0);
  }
  float thickness = _FogParams.z * distance;
  return clamp(exp(mode < 2.5 ? -thickness : -thickness * thickness), 0.0, 1.0);
}

vec3 ApplyFog(vec3 color, float visibility) { return mix(_FogColor.rgb, color, visibility); }
