// Terrains: up to eight layers blended by two alpha maps, lit by the scene's light and fogged.
// The terrain hands every value below to the material at each draw.
@cull back
@depth write
@tag Queue Geometry
@tag RenderType Opaque
@property texture _Control0
@property texture _Control1
@property texture _Splat0
@property texture _Splat1
@property texture _Splat2
@property texture _Splat3
@property texture _Splat4
@property texture _Splat5
@property texture _Splat6
@property texture _Splat7
@property vector _SplatOn0
@property vector _SplatOn1

@shader Terrain/Splat

@common
#include "include/lighting.glsl"
VARYING vec3 vLight;
VARYING float vFog;

// Light and fog at the vertices, as the lit shader has them.
@vertex
void main() {
  StandardVertex();
  vLight = SceneLight(vNormal);
  vFog = FogVisibility(vWorld);
}

@fragment
vec3 Layer(sampler2D splat, vec4 tiling, float share) {
  return share > 0.0 ? texture(splat, vUv0.xy * tiling.xy + tiling.zw).rgb * share : vec3(0.0);
}

void main() {
  vec2 place = vUv0.xy;
  vec4 first = texture(_Control0, place) * _SplatOn0;
  vec3 color = Layer(_Splat0, _Splat0_ST, first.r) + Layer(_Splat1, _Splat1_ST, first.g) +
               Layer(_Splat2, _Splat2_ST, first.b) + Layer(_Splat3, _Splat3_ST, first.a);
  if (_SplatOn1 != vec4(0.0)) {
    vec4 second = texture(_Control1, place) * _SplatOn1;
    color += Layer(_Splat4, _Splat4_ST, second.r) + Layer(_Splat5, _Splat5_ST, second.g) +
             Layer(_Splat6, _Splat6_ST, second.b) + Layer(_Splat7, _Splat7_ST, second.a);
  }
  fragColor = vec4(ApplyFog(color * vLight, vFog), 1.0);
}
