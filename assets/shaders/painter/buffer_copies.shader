// The painter's copies between textures. Except for the buffer copy, each covers its whole target
// from the quad's texture coordinates, whatever the quad's size on the painter camera: a copy from
// or into a texture of another aspect ratio still fills the target, texel for texel. No depth, no
// culling, and each samples at the centre of its fragment, so copies of one size are exact.
@property texture _MainTex

@common
uniform float _bwTp_BufferCopyAspectRatio;
uniform vec4 _bwTp_BufferSourceTexelSize;
uniform vec4 _bwTp_brushColor;
uniform float _bwTp_CopyBlitAlpha;
uniform vec4 _bwTp_ChannelSourceMask;
uniform sampler2D _bwTp_DestBuffer;

#ifdef FRAGMENT
// The texture's value at the fragment's own place in the target.
vec4 AtFragment(sampler2D tex) { return texture(tex, gl_FragCoord.xy / uTargetSize); }
#endif

@shader Painter/Copy Texel Exact
@define FULL_TARGET

@shader Painter/Fill
@define FULL_TARGET
@define FILL

@shader Painter/Blend
@define FULL_TARGET
@define BLEND
@blend alpha

@shader Painter/Copy Into R
@define FULL_TARGET
@define INTO_CHANNEL 0

@shader Painter/Copy Into G
@define FULL_TARGET
@define INTO_CHANNEL 1

@shader Painter/Copy Into B
@define FULL_TARGET
@define INTO_CHANNEL 2

@shader Painter/Copy Into A
@define FULL_TARGET
@define INTO_CHANNEL 3

// Copies the main texture where the brush mesh lies: the front buffer into the back buffer under a
// painted segment, or a whole texture when the mesh is the full quad.
@shader Painter/Buffer Copy

@vertex
void main() {
  StandardVertex();
#ifdef FULL_TARGET
  gl_Position = vec4(aUv0.xy * 2.0 - 1.0, 0.0, 1.0);
#endif
}

@fragment
void main() {
#if defined(FILL)
  fragColor = _bwTp_brushColor;
#elif defined(BLEND)
  fragColor = vec4(AtFragment(_MainTex).rgb, _bwTp_CopyBlitAlpha);
#elif defined(INTO_CHANNEL)
  // The target's previous contents were copied aside, since only the one channel changes.
  vec4 kept = AtFragment(_bwTp_DestBuffer);
  kept[INTO_CHANNEL] = dot(AtFragment(_MainTex), _bwTp_ChannelSourceMask);
  fragColor = kept;
#else
  fragColor = AtFragment(_MainTex);
#endif
}
