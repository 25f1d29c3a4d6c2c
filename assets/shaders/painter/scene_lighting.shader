// Scene shaders that read the painter's global lighting: "tp_COLOR_BLEED" = (bleed, 0, 0,
// brightness). Bleed mixes some of the light's and the sky's colour into the surface's own, as
// light bounced between surfaces would; brightness scales the result before the fog.
@cull back
@depth write
@tag Queue Geometry
@tag RenderType Opaque
@property texture _MainTex
@property color _Color 1 1 1 1

@common
#include "include/lighting.glsl"
uniform vec4 tp_COLOR_BLEED;

vec3 Bleed(vec3 color) {
  vec3 bounced = (_LightColor.rgb + _AmbientSky.rgb) * 0.5;
  vec3 tinted = mix(color, color * bounced + bounced * 0.25, clamp(tp_COLOR_BLEED.x, 0.0, 1.0));
  return tinted * max(tp_COLOR_BLEED.w, 0.0);
}

@shader Painter/Lit Bleed

@vertex
void main() {
  StandardVertex();
  vUv0.xy = aUv0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  vColor *= _Color;
}

@fragment
void main() {
  vec4 color = texture(_MainTex, vUv0.xy) * vColor;
  vec3 lit = Bleed(color.rgb * SceneLight(vNormal));
  fragColor = vec4(ApplyFog(lit, FogVisibility(vWorld)), color.a);
}

// A terrain that blends up to four layers by the painter's merged globals: the first alpha map in
// "_bwTp_mergeControl", layer i's colour in "_bwTp_mergeSplat_i", the tiling of the first layer in
// "_bwTp_mergeTerrainTiling" (tiles across, tiles along, offset) and the terrain's place and size in
// "_bwTp_mergeTeraPosition" and "_bwTp_mergeTerrainScale".
@shader Painter/Merged Terrain

@common
uniform sampler2D _bwTp_mergeControl;
uniform sampler2D _bwTp_mergeSplat_0;
uniform sampler2D _bwTp_mergeSplat_1;
uniform sampler2D _bwTp_mergeSplat_2;
uniform sampler2D _bwTp_mergeSplat_3;
uniform sampler2D _bwTp_TerrainColors;
uniform vec4 _bwTp_mergeTerrainTiling;
uniform vec4 _bwTp_mergeTeraPosition;
uniform vec4 _bwTp_mergeTerrainScale;

@fragment
void main() {
  vec2 across = (vWorld.xz - _bwTp_mergeTeraPosition.xz) / max(_bwTp_mergeTerrainScale.xz, vec2(1e-4));
  vec2 tiled = across * _bwTp_mergeTerrainTiling.xy + _bwTp_mergeTerrainTiling.zw;
  vec4 weights = texture(_bwTp_mergeControl, across);
  float total = max(dot(weights, vec4(1.0)), 1e-4);
  vec3 color = (texture(_bwTp_mergeSplat_0, tiled).rgb * weights.r +
                texture(_bwTp_mergeSplat_1, tiled).rgb * weights.g +
                texture(_bwTp_mergeSplat_2, tiled).rgb * weights.b +
                texture(_bwTp_mergeSplat_3, tiled).rgb * weights.a) / total;
  vec4 light = texture(_bwTp_TerrainColors, across);
  color *= mix(vec3(1.0), light.rgb * 2.0, light.a);
  vec3 lit = Bleed(color * SceneLight(vNormal));
  fragColor = vec4(ApplyFog(lit, FogVisibility(vWorld)), 1.0);
}
