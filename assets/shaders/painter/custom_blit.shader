// The custom blit mode that ships in the painter's configuration: under the brush it turns the
// colour channels that the brush paints to their opposite, fading out toward the brush's rim. It
// reads the texture from the back buffer at its own fragment and writes the whole result, as every
// double-buffered brush pass does. No depth, no culling.
@shader Painter/Custom Invert

@common
uniform vec4 _bwTp_brushMask;
uniform vec4 _bwTp_brushForm;  // alpha portion, size, size over the texture's side, blur
uniform vec4 _bwTp_brushColor;
uniform sampler2D _bwTp_DestBuffer;

@fragment
void main() {
  vec4 before = texture(_bwTp_DestBuffer, gl_FragCoord.xy / uTargetSize);
  float d = length((vUv0.xy - 0.5) * 2.0);
  float cover = clamp(1.0 - d, 0.0, 1.0) * _bwTp_brushForm.x * _bwTp_brushColor.a;
  vec4 inverted = vec4(1.0 - before.rgb, before.a);
  fragColor = mix(before, mix(before, inverted, _bwTp_brushMask), cover);
}
