// The painter's brush passes on the GPU. Each blends the brush into the texture as the CPU stamp
// does, so that a stroke looks alike on both targets: coverage falls off linearly from the brush's
// centre to one texel beyond half its size, colour mixes squares, alpha mixes linearly.
//
// A texture-space brush is the brush mesh on the painter camera (its texture coordinates run 0 to 1
// across the brush); a world-space brush is the painted object's own mesh, each vertex placed at
// its texture position. The double-buffer passes read the texture from the back buffer
// "_bwTp_DestBuffer" at their own fragment and write the whole result; the single-buffer passes
// paint a texture's own render texture through the blend unit. No depth, no culling.
@common
uniform vec4 _bwTp_brushColor;
uniform vec4 _bwTp_brushMask;
uniform vec4 _bwTp_brushForm;  // alpha portion, size, size over the texture's side, blur
uniform vec4 _bwTp_maskDynamics;  // tiling, hardness squared, 0 flips the mask, greyscale
uniform vec4 _bwTp_maskOffset;
uniform vec4 _bwTp_TargetTexture_TexelSize;
uniform vec4 _bwTp_srcTextureUsage;  // usage, clamp, underlay, ignore transparency
uniform vec4 _bwTp_AlphaBufferCfg;  // limit, pixel jitter, alpha-buffer painting
uniform vec4 _bwTp_brushWorldPosFrom;  // w: size
uniform vec4 _bwTp_brushWorldPosTo;
uniform vec4 _bwTp_brushEditedUVoffset;  // tiling, offset
uniform vec4 _bwTp_brushAtlasSectionAndRows;  // tile, rows, on
uniform vec4 _bwTp_brushSamplingDisplacement;  // cell centre, mask size
uniform vec4 _DecalParameters;  // angle, add or dent, tint alpha
uniform sampler2D _bwTp_DestBuffer;
uniform sampler2D _bwTp_SourceMask;
uniform sampler2D _bwTp_SourceTexture;
uniform sampler2D _bwTp_AlphaBuffer;
uniform sampler2D _VolDecalOverlay;
uniform mat4 tp_ProjectorMatrix;
uniform sampler2D tp_DepthProjection;

#if defined(BRUSH_3D) || defined(BRUSH_3D_TEXCOORD2)
#define WORLD_SPACE
#endif

#ifdef FRAGMENT
// The texture position of this fragment in the target.
vec2 TargetUv() { return gl_FragCoord.xy / uTargetSize; }

// How strongly the brush covers the fragment: the CPU's (half + 1 - d) / half, times the stroke's
// portion, steepened by the hardness on the GPU and shaped by the brush mask.
float Coverage(vec2 brushUv, vec3 world) {
#if defined(BRUSH_SQUARE)
  // The pixel brush paints its square fully, whatever the stroke's strength.
  return 1.0;
#else
  float halfSize = max(_bwTp_brushForm.y * 0.5, 0.01);
#if defined(WORLD_SPACE)
  vec3 along = _bwTp_brushWorldPosTo.xyz - _bwTp_brushWorldPosFrom.xyz;
  float t = clamp(dot(world - _bwTp_brushWorldPosFrom.xyz, along) / max(dot(along, along), 1e-8),
                  0.0, 1.0);
  float d = length(world - (_bwTp_brushWorldPosFrom.xyz + along * t)) / halfSize;
  float k = clamp(1.0 - d, 0.0, 1.0);
#else
  float d = length((brushUv - 0.5) * 2.0);
  float k = clamp((halfSize + 1.0 - d * halfSize) / halfSize, 0.0, 1.0);
#endif
  // Hardness 1 is the CPU's falloff; each fourfold of hardness squared steepens it by an eighth.
  k = clamp(k * (1.0 + log2(max(_bwTp_maskDynamics.y, 1.0)) / 16.0), 0.0, 1.0);
  vec4 maskTexel = texture(_bwTp_SourceMask,
                           TargetUv() * _bwTp_maskDynamics.x + _bwTp_maskOffset.xy);
  float mask = _bwTp_maskDynamics.w > 0.5 ? dot(maskTexel.rgb, vec3(0.333333)) : maskTexel.a;
  mask = _bwTp_maskDynamics.z > 0.5 ? mask : 1.0 - mask;
  return k * mask * _bwTp_brushForm.x;
#endif
}

// The CPU's alpha blends: squares for colour, linear alpha; on a transparent layer the colour's
// share is the brush's part of the combined alpha.
vec4 AlphaBlend(vec4 d, vec4 s, float k) {
#ifdef _bwTp_TARGET_TRANSPARENT_LAYER
  float t = s.a * k;
  float share = d.a + t > 0.0 ? clamp(t / (d.a + t), 0.0, 1.0) : 0.0;
#else
  float share = k;
#endif
  vec3 colour = sqrt(mix(d.rgb * d.rgb, s.rgb * s.rgb, share));
  return vec4(colour, mix(d.a, s.a, k));
}

// The source texture of the copy and projection modes, used as the settings ask.
vec4 SourceColour(vec2 uv) {
  if (_bwTp_srcTextureUsage.y > 0.5) uv = clamp(uv, 0.0, 1.0);
  vec4 src = texture(_bwTp_SourceTexture, uv);
  if (_bwTp_srcTextureUsage.x > 1.5) {
    src.rgb = _bwTp_brushColor.rgb;
  } else if (_bwTp_srcTextureUsage.x > 0.5) {
    src *= _bwTp_brushColor;
  }
  return src;
}

// The place of a world position in the projector's picture; z > 1 or w <= 0 lies outside it.
vec3 Projected(vec3 world) {
  vec4 clip = tp_ProjectorMatrix * vec4(world, 1.0);
  if (clip.w <= 0.0) return vec3(0.0, 0.0, 2.0);
  vec3 ndc = clip.xyz / clip.w;
  return vec3(ndc.xy * 0.5 + 0.5, ndc.z * 0.5 + 0.5);
}

float ProjectorCoverage(vec3 p) {
  if (p.z > 1.0 || any(lessThan(p.xy, vec2(0.0))) || any(greaterThan(p.xy, vec2(1.0)))) return 0.0;
#ifdef _bwTp_USE_DEPTH_FOR_PROJECTOR
  // What lies behind what the projector saw is not lit by it.
  if (p.z > texture(tp_DepthProjection, p.xy).r + 0.002) return 0.0;
#endif
  return 1.0;
}

// Nine taps of the destination around the fragment, `reach` texels apart.
vec4 Blurred(vec2 uv, float reach) {
  vec2 step = reach / uTargetSize;
  vec4 sum = vec4(0.0);
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) sum += texture(_bwTp_DestBuffer, uv + vec2(x, y) * step);
  }
  return sum / 9.0;
}

// The brush blended over the texture's colour `d` at `uv` with coverage `k`, by the blit mode.
vec4 Blend(vec4 d, vec2 uv, float k, vec3 world) {
  vec4 s = _bwTp_brushColor;
  vec4 result;
#if defined(BLIT_MODE_ADD)
  result = d + s * k;
#elif defined(BLIT_MODE_SUBTRACT)
  result = max(d - s * k, 0.0);
#elif defined(BLIT_MODE_COPY)
  vec4 src = SourceColour(uv);
  if (_bwTp_srcTextureUsage.w < 0.5) k *= src.a;
  result = AlphaBlend(d, src, k);
#elif defined(BLIT_MODE_PROJECTION)
  vec3 p = Projected(world);
  result = AlphaBlend(d, SourceColour(p.xy), k * ProjectorCoverage(p));
#elif defined(BLIT_MODE_SAMPLE_DISPLACE)
  // Writes how far the selected cell's centre lies from each texel, centred on 0.5.
  vec2 shift = 0.5 + (_bwTp_brushSamplingDisplacement.xy - uv) * 0.5;
  result = mix(d, vec4(shift, s.b, s.a), k);
#elif defined(BRUSH_BLUR)
  result = mix(d, Blurred(uv, max(_bwTp_brushForm.w, 1.0)), k);
#elif defined(BRUSH_BLOOM)
  // Brightness spreads from brighter neighbours into darker texels, never the other way.
  result = mix(d, max(d, Blurred(uv, max(_bwTp_brushForm.w, 1.0)) * 1.2), k);
#else
  result = AlphaBlend(d, s, k);
#endif
  return mix(d, result, _bwTp_brushMask);
}

#endif

#ifdef VERTEX
// Where the vertex lands and what it carries: texture-space brushes are drawn by the painter
// camera; a world-space brush is the object's mesh unwrapped onto its texture.
void BrushVertex() {
  StandardVertex();
#if defined(WORLD_SPACE)
#if defined(BRUSH_3D_TEXCOORD2)
  vec2 uv = aUv1.xy;
#else
  vec2 uv = aUv0.xy;
#endif
  uv = uv * _bwTp_brushEditedUVoffset.xy + _bwTp_brushEditedUVoffset.zw;
  if (_bwTp_brushAtlasSectionAndRows.w > 0.5) {
    uv = (fract(uv) + _bwTp_brushAtlasSectionAndRows.xy) / max(_bwTp_brushAtlasSectionAndRows.z, 1.0);
  }
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
#endif
}

#endif

#ifdef FRAGMENT
// The decal brush paints its overlay, turned by its angle, tinted by the brush.
vec4 DecalColour(vec2 brushUv, inout float k) {
  float c = cos(_DecalParameters.x), s = sin(_DecalParameters.x);
  vec2 centred = brushUv - 0.5;
  vec4 overlay = texture(_VolDecalOverlay, vec2(c * centred.x - s * centred.y,
                                                s * centred.x + c * centred.y) + 0.5);
  k = overlay.a * _DecalParameters.z * _bwTp_brushForm.x;
  return vec4(overlay.rgb * _bwTp_brushColor.rgb, _bwTp_brushColor.a);
}
#endif

// ---- Double buffer: the whole result, from the back buffer.

@shader Painter/Brush Double Buffer
@keywords BLIT_MODE_ALPHABLEND BLIT_MODE_ADD BLIT_MODE_SUBTRACT BLIT_MODE_COPY BLIT_MODE_SAMPLE_DISPLACE BRUSH_2D BRUSH_DECAL BRUSH_3D BRUSH_3D_TEXCOORD2 BRUSH_SQUARE _bwTp_TARGET_TRANSPARENT_LAYER
@define DOUBLE_BUFFER

@shader Painter/Brush Blur And Smudge
@keywords BRUSH_BLUR BRUSH_BLOOM BRUSH_2D BRUSH_DECAL BRUSH_3D BRUSH_3D_TEXCOORD2 BRUSH_SQUARE
@define DOUBLE_BUFFER

@shader Painter/Brush Double Buffer Projector
@keywords BLIT_MODE_PROJECTION _bwTp_USE_DEPTH_FOR_PROJECTOR BRUSH_3D BRUSH_3D_TEXCOORD2 _bwTp_TARGET_TRANSPARENT_LAYER
@define DOUBLE_BUFFER

// Ink spreads from where the brush colour already is into its neighbours, and stops at dark lines.
@shader Painter/Ink Spread
@keywords BRUSH_2D BRUSH_DECAL BRUSH_3D BRUSH_3D_TEXCOORD2 BRUSH_SQUARE
@define DOUBLE_BUFFER
@define INK_SPREAD

// ---- Single buffer: a texture's own render texture, through the blend unit. Colour mixes
// linearly here, and alpha moves toward 1, since the pass cannot read what it paints over.

@shader Painter/Brush Blit
@keywords BLIT_MODE_ALPHABLEND BLIT_MODE_ADD BLIT_MODE_COPY BLIT_MODE_SAMPLE_DISPLACE BRUSH_2D BRUSH_DECAL BRUSH_3D BRUSH_3D_TEXCOORD2 BRUSH_SQUARE
@blend one oneminussrcalpha one oneminussrcalpha
@define SINGLE_BUFFER

@shader Painter/Brush Add
@keywords BRUSH_2D BRUSH_DECAL BRUSH_3D BRUSH_3D_TEXCOORD2 BRUSH_SQUARE
@blend one one
@define SINGLE_BUFFER
@define SINGLE_ADD

@shader Painter/Brush Copy
@keywords BRUSH_2D BRUSH_DECAL BRUSH_3D BRUSH_3D_TEXCOORD2 BRUSH_SQUARE
@blend one oneminussrcalpha one oneminussrcalpha
@define SINGLE_BUFFER
@define SINGLE_COPY

// ---- Into the alpha buffer: a stroke's coverage adds up there, to be composited once.

@shader Painter/Alpha Output
@keywords BRUSH_2D BRUSH_DECAL BRUSH_3D BRUSH_3D_TEXCOORD2 BRUSH_SQUARE
@blend one one
@define ALPHA_OUTPUT

// Also keeps where the projector's picture lands, for the composite to sample the source there.
@shader Painter/Alpha And UV Output
@keywords BRUSH_3D BRUSH_3D_TEXCOORD2
@blend srcalpha oneminussrcalpha one one
@define ALPHA_OUTPUT
@define WITH_PROJECTED_UV

@vertex
void main() { BrushVertex(); }

@fragment
void main() {
  vec2 brushUv = vUv0.xy;
  vec2 uv = TargetUv();
  float k = Coverage(brushUv, vWorld);
  vec4 s = _bwTp_brushColor;
#if defined(BRUSH_DECAL)
  s = DecalColour(brushUv, k);
#endif

#if defined(ALPHA_OUTPUT)
#if defined(WITH_PROJECTED_UV)
  vec3 p = Projected(vWorld);
  k *= ProjectorCoverage(p);
  fragColor = vec4(p.xy, 0.0, k);
#else
  fragColor = vec4(k);
#endif

#elif defined(SINGLE_BUFFER)
  if (dot(_bwTp_brushMask.rgb, vec3(1.0)) < 0.5) k = 0.0;
#if defined(SINGLE_ADD)
  fragColor = s * k;
#else
#if defined(SINGLE_COPY) || defined(BLIT_MODE_COPY)
  s = SourceColour(uv);
  if (_bwTp_srcTextureUsage.w < 0.5) k *= s.a;
#elif defined(BLIT_MODE_SAMPLE_DISPLACE)
  s.rg = 0.5 + (_bwTp_brushSamplingDisplacement.xy - uv) * 0.5;
#elif defined(BLIT_MODE_ADD)
  fragColor = s * k;
  return;
#endif
  fragColor = vec4(s.rgb * k, k);
#endif

#elif defined(INK_SPREAD)
  vec4 d = texture(_bwTp_DestBuffer, uv);
  vec2 texel = 1.0 / uTargetSize;
  // How much of the brush colour is next door.
  float near = 0.0;
  near = max(near, 1.0 - length(texture(_bwTp_DestBuffer, uv + vec2(texel.x, 0.0)) - s));
  near = max(near, 1.0 - length(texture(_bwTp_DestBuffer, uv - vec2(texel.x, 0.0)) - s));
  near = max(near, 1.0 - length(texture(_bwTp_DestBuffer, uv + vec2(0.0, texel.y)) - s));
  near = max(near, 1.0 - length(texture(_bwTp_DestBuffer, uv - vec2(0.0, texel.y)) - s));
  float line = dot(d.rgb, vec3(0.299, 0.587, 0.114)) < 0.1 ? 0.0 : 1.0;
  float spread = clamp(near, 0.0, 1.0) * line * clamp(_bwTp_brushForm.w * 0.125, 0.0, 1.0);
  fragColor = mix(d, mix(d, s, clamp(k * 4.0, 0.0, 1.0) * spread), _bwTp_brushMask);

#else
  vec4 d = texture(_bwTp_DestBuffer, uv);
#if defined(BRUSH_DECAL)
  fragColor = mix(d, AlphaBlend(d, s, k), _bwTp_brushMask);
#else
  fragColor = Blend(d, uv, k, vWorld);
#endif
#endif
}
