// Composites a stroke that was gathered in the alpha buffer into the texture, once: the front
// buffer, whose back buffer "_bwTp_DestBuffer" still holds the texture as it was. The buffer copy
// draws them as the full quad with the alpha buffer as "_MainTex". Each blends as the CPU does:
// colour mixes squares, alpha mixes linearly; the stroke's coverage stops at the alpha limit.
@property texture _MainTex
@keywords _bwTp_TARGET_TRANSPARENT_LAYER

@common
uniform vec4 _bwTp_brushColor;
uniform vec4 _bwTp_brushMask;
uniform vec4 _bwTp_brushForm;
uniform vec4 _bwTp_AlphaBufferCfg;  // limit, pixel jitter, alpha-buffer painting
uniform vec4 _bwTp_srcTextureUsage;
uniform sampler2D _bwTp_DestBuffer;
uniform sampler2D _bwTp_SourceTexture;

#ifdef FRAGMENT
vec2 TargetUv() { return gl_FragCoord.xy / uTargetSize; }

vec4 AlphaBlend(vec4 d, vec4 s, float k) {
#ifdef _bwTp_TARGET_TRANSPARENT_LAYER
  float t = s.a * k;
  float share = d.a + t > 0.0 ? clamp(t / (d.a + t), 0.0, 1.0) : 0.0;
#else
  float share = k;
#endif
  return vec4(sqrt(mix(d.rgb * d.rgb, s.rgb * s.rgb, share)), mix(d.a, s.a, k));
}

vec4 Blurred(vec2 uv, float reach) {
  vec2 step = reach / uTargetSize;
  vec4 sum = vec4(0.0);
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) sum += texture(_bwTp_DestBuffer, uv + vec2(x, y) * step);
  }
  return sum / 9.0;
}
#endif

@shader Painter/Alpha Buffer Blit

@shader Painter/Alpha Buffer Blur And Smudge
@keywords BRUSH_BLUR BRUSH_BLOOM
@define BLUR_COMPOSITE

// The alpha buffer holds where the projector's picture lands (red, green) beside the coverage.
@shader Painter/Alpha Buffer Projector
@define PROJECTOR_COMPOSITE

@vertex
void main() {
  StandardVertex();
  gl_Position = vec4(aUv0.xy * 2.0 - 1.0, 0.0, 1.0);
}

@fragment
void main() {
  vec2 uv = TargetUv();
  vec4 gathered = texture(_MainTex, uv);
  float limit = _bwTp_AlphaBufferCfg.x > 0.0 ? _bwTp_AlphaBufferCfg.x : 1.0;
  float k = clamp(min(gathered.a, limit), 0.0, 1.0);
  vec4 d = texture(_bwTp_DestBuffer, uv);
#if defined(BLUR_COMPOSITE)
  vec4 blurred = Blurred(uv, max(_bwTp_brushForm.w, 1.0));
#ifdef BRUSH_BLOOM
  blurred = max(d, blurred * 1.2);
#endif
  vec4 result = mix(d, blurred, k);
#elif defined(PROJECTOR_COMPOSITE)
  vec4 src = texture(_bwTp_SourceTexture, gathered.rg);
  if (_bwTp_srcTextureUsage.x > 1.5) {
    src.rgb = _bwTp_brushColor.rgb;
  } else if (_bwTp_srcTextureUsage.x > 0.5) {
    src *= _bwTp_brushColor;
  }
  vec4 result = AlphaBlend(d, src, k);
#else
  vec4 result = AlphaBlend(d, _bwTp_brushColor, k);
#endif
  fragColor = mix(d, result, _bwTp_brushMask);
}
