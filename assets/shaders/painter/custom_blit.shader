// The custom blit mode that ships in the painter's configuration: under the brush it turns the
// colour channels that the brush paints to their opposite, fading out toward the brush's rim. It
// reads the texture from the back buffer at its own fragment and writes the whole result, as every
// double-buffered brush pass does. No depth, no culling.
//
// A texture-space brush is the brush mesh on the painter camera; the sphere is the painted
// object's own mesh, each vertex placed at its texture position, and reaches as far around the
// stroke's segment in the world as its size.
@shader Painter/Custom Invert
@keywords BRUSH_3D BRUSH_3D_TEXCOORD2

@common
uniform vec4 _bwTp_brushMask;
uniform vec4 _bwTp_brushForm;  // alpha portion, size, size over the texture's side, blur
uniform vec4 _bwTp_brushColor;
uniform vec4 _bwTp_brushWorldPosFrom;
uniform vec4 _bwTp_brushWorldPosTo;
uniform vec4 _bwTp_brushEditedUVoffset;  // tiling, offset
uniform vec4 _bwTp_brushAtlasSectionAndRows;  // tile, rows, on
uniform sampler2D _bwTp_DestBuffer;

#if defined(BRUSH_3D) || defined(BRUSH_3D_TEXCOORD2)
#define WORLD_SPACE
#endif

@vertex
void main() {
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

@fragment
void main() {
  vec4 before = texture(_bwTp_DestBuffer, gl_FragCoord.xy / uTargetSize);
#if defined(WORLD_SPACE)
  vec3 along = _bwTp_brushWorldPosTo.xyz - _bwTp_brushWorldPosFrom.xyz;
  float t = clamp(dot(vWorld - _bwTp_brushWorldPosFrom.xyz, along) / max(dot(along, along), 1e-8),
                  0.0, 1.0);
  float d = length(vWorld - (_bwTp_brushWorldPosFrom.xyz + along * t)) /
            max(_bwTp_brushForm.y * 0.5, 0.01);
#else
  float d = length((vUv0.xy - 0.5) * 2.0);
#endif
  float cover = clamp(1.0 - d, 0.0, 1.0) * _bwTp_brushForm.x * _bwTp_brushColor.a;
  vec4 inverted = vec4(1.0 - before.rgb, before.a);
  fragColor = mix(before, mix(before, inverted, _bwTp_brushMask), cover);
}
