// The painter's own materials: the lit default that a new material starts from, and samples of the
// tags that the painter reads. A property tagged "<name>_LayerType Transparent" paints as a
// transparent layer over the main texture; one tagged "<name>_TextureSampling UV2" is sampled
// with the second texture coordinates.
@cull back
@depth write
@tag Queue Geometry
@property texture _MainTex
@property color _Color 1 1 1 1

@common
float Light(vec3 normal) {
  const vec3 toLight = normalize(vec3(-0.4, 0.7, -0.6));
  return 0.35 + 0.65 * max(dot(normal, toLight), 0.0) / max(length(normal), 1e-5);
}

@shader Painter/Default

@vertex
void main() {
  StandardVertex();
  vUv0.xy = aUv0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  vColor *= _Color;
}

@fragment
void main() {
  vec4 color = texture(_MainTex, vUv0.xy) * vColor;
  fragColor = vec4(color.rgb * Light(vNormal), color.a);
}

@shader Painter/Sample Transparent Layer
@property texture _OverlayTex
@tag _OverlayTex_LayerType Transparent

@vertex
void main() {
  StandardVertex();
  vUv0.xy = aUv0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  vUv0.zw = aUv0.xy * _OverlayTex_ST.xy + _OverlayTex_ST.zw;
  vColor *= _Color;
}

@fragment
void main() {
  vec4 base = texture(_MainTex, vUv0.xy) * vColor;
  vec4 over = texture(_OverlayTex, vUv0.zw);
  vec3 color = mix(base.rgb, over.rgb, over.a);
  fragColor = vec4(color * Light(vNormal), base.a);
}

@shader Painter/Sample UV2
@property texture _Detail_UV2
@tag _Detail_UV2_TextureSampling UV2

@vertex
void main() {
  StandardVertex();
  vUv0.xy = aUv0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  vUv0.zw = aUv1.xy * _Detail_UV2_ST.xy + _Detail_UV2_ST.zw;
  vColor *= _Color;
}

@fragment
void main() {
  vec4 color = texture(_MainTex, vUv0.xy) * texture(_Detail_UV2, vUv0.zw) * vColor;
  fragColor = vec4(color.rgb * Light(vNormal), color.a);
}

// A terrain's material that also offers its height map to the painter: painting
// "_bwTp_mergeTerrainHeight" raises and lowers the ground.
@shader Painter/Sample Terrain
@property texture _bwTp_mergeTerrainHeight

@vertex
void main() {
  StandardVertex();
  vUv0.xy = aUv0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
  vColor *= _Color;
}

@fragment
void main() {
  vec4 color = texture(_MainTex, vUv0.xy) * vColor;
  fragColor = vec4(color.rgb * Light(vNormal), color.a);
}
