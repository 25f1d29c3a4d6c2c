// Reduces the main texture into a target whose side is 4, 8, 16, 32 or 64 times smaller, in one
// pass. Each tap is a filtered sample on the corner of four texels, so 4 and 8 average every texel
// they cover; the approximate steps spread the same 16 taps wider and skip what lies between.
@property texture _MainTex

@shader Painter/Downscale X4
@define TAPS 2
@define SPACING 2.0

@shader Painter/Downscale X8
@define TAPS 4
@define SPACING 2.0

@shader Painter/Downscale X16 Approx
@define TAPS 4
@define SPACING 4.0

@shader Painter/Downscale X32 Approx
@define TAPS 4
@define SPACING 8.0

@shader Painter/Downscale X64 Approx
@define TAPS 4
@define SPACING 16.0

@vertex
void main() {
  StandardVertex();
  gl_Position = vec4(aUv0.xy * 2.0 - 1.0, 0.0, 1.0);
}

@fragment
void main() {
  vec2 centre = gl_FragCoord.xy / uTargetSize;
  vec2 texel = _MainTex_TexelSize.xy;
  vec4 sum = vec4(0.0);
  for (int y = 0; y < TAPS; ++y) {
    for (int x = 0; x < TAPS; ++x) {
      vec2 offset = (vec2(float(x), float(y)) - 0.5 * float(TAPS - 1)) * SPACING;
      sum += texture(_MainTex, centre + offset * texel);
    }
  }
  fragColor = sum / float(TAPS * TAPS);
}
