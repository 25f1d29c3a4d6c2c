// Tinted, tiled textures on meshes.
@cull back
@depth write
@tag Queue Geometry
@tag RenderType Opaque
@property texture _MainTex
@property color _Color 1 1 1 1

@shader Unlit/Texture

@shader Unlit/Transparent
@blend alpha
@depth test
@tag Queue Transparent
@tag RenderType Transparent

// Lit by one fixed light, from above and behind an unrotated camera.
@shader Diffuse
@define LIT

@vertex
void main() {
  StandardVertex();
  vUv0.xy = aUv0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  vColor *= _Color;
#ifdef LIT
  const vec3 toLight = normalize(vec3(-0.4, 0.7, -0.6));
  vColor.rgb *= 0.35 + 0.65 * max(dot(vNormal, toLight), 0.0) / max(length(vNormal), 1e-5);
#endif
}

@fragment
void main() { fragColor = texture(_MainTex, vUv0.xy) * vColor; }
