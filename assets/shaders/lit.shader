// Tinted, tiled textures on meshes, lit by the scene's main light and sky and faded into its fog.
// Light and fog are worked out at the vertices, which is what a software driver can afford.
@cull back
@depth write
@tag Queue Geometry
@tag RenderType Opaque
@property texture _MainTex
@property color _Color 1 1 1 1

@shader Lit

@common
#include "include/lighting.glsl"
VARYING float vFog;

@vertex
void main() {
  StandardVertex();
  vUv0.xy = aUv0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  vColor *= _Color;
  vColor.rgb *= SceneLight(vNormal);
  vFog = FogVisibility(vWorld);
}

@fragment
void main() {
  vec4 color = texture(_MainTex, vUv0.xy) * vColor;
  fragColor = vec4(ApplyFog(color.rgb, vFog), color.a);
}
