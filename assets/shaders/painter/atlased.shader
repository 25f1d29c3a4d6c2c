// A material that samples one of r x r tileable textures packed into an atlas. Each triangle
// carries its tile number in the third component of its first texture coordinates; the tile's
// own coordinates wrap inside the tile, so every tile repeats seamlessly. The painter paints the
// "_ATL" property through the tile of the triangle under the pointer.
@cull back
@depth write
@tag Queue Geometry
@property texture _MainTex_ATL
@property float _bwTp_AtlasTextures 4
@property color _Color 1 1 1 1

@shader Painter/Atlased

@vertex
void main() {
  StandardVertex();
  vUv0.xy = aUv0.xy * _MainTex_ATL_ST.xy + _MainTex_ATL_ST.zw;
  vUv0.z = aUv0.z;
  vColor *= _Color;
}

@fragment
void main() {
  float rows = max(floor(_bwTp_AtlasTextures + 0.5), 1.0);
  float tile = floor(vUv0.z + 0.5);
  vec2 cell = vec2(mod(tile, rows), floor(tile / rows));
  // Half a texel in from the border keeps the filter inside the tile.
  vec2 size = vec2(textureSize(_MainTex_ATL, 0)) / rows;
  vec2 inTile = clamp(fract(vUv0.xy), 0.5 / size, 1.0 - 0.5 / size);
  vec4 color = texture(_MainTex_ATL, (inTile + cell) / rows) * vColor;
  const vec3 toLight = normalize(vec3(-0.4, 0.7, -0.6));
  float light = 0.35 + 0.65 * max(dot(vNormal, toLight), 0.0) / max(length(vNormal), 1e-5);
  fragColor = vec4(color.rgb * light, color.a);
}
