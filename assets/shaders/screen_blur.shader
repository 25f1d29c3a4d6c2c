// The two passes of ScreenBlurController. Each averages four filtered samples around its pixel.
@property texture _MainTex

// Shrinks the part `_View` (x, y, width, height) of the grab into the target.
@shader Screen Blur/Copy
@property vector _View 0 0 1 1
@define SHRINK

@shader Screen Blur/Blur

@common
VARYING vec4 vTaps;  // left, bottom, right, top

@vertex
void main() {
  StandardVertex();
#ifdef SHRINK
  vec2 centre = _View.xy + aUv0.xy * _View.zw;
  vec2 reach = 0.25 * _View.zw / uTargetSize;
#else
  vec2 centre = aUv0.xy;
  vec2 reach = 1.25 * _MainTex_TexelSize.xy;
#endif
  vTaps = vec4(centre - reach, centre + reach);
}

@fragment
void main() {
  vec3 sum = texture(_MainTex, vTaps.xy).rgb + texture(_MainTex, vTaps.zy).rgb +
             texture(_MainTex, vTaps.xw).rgb + texture(_MainTex, vTaps.zw).rgb;
  fragColor = vec4(0.25 * sum, 1.0);
}
