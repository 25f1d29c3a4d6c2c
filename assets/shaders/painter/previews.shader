// What a material shows while the painter edits it: the edited texture in "_bwTp_PreviewTex",
// lit like the default material, with the brush drawn where the next dab lands. The brush's
// place comes from "_bwTp_brushUvPosTo" (texture space, alpha in w) and "_bwTp_brushWorldPosTo"
// (world space); its colour and size from "_bwTp_brushColor" and "_bwTp_brushForm" (y: size,
// z: size over the texture's side).
@cull back
@depth write
@tag Queue Geometry
@property texture _bwTp_PreviewTex
@keywords BRUSH_3D BRUSH_3D_TEXCOORD2 _bwTp_BRUSH_TEXCOORD_2

@common
uniform vec4 _bwTp_brushUvPosTo;
uniform vec4 _bwTp_brushWorldPosTo;
uniform vec4 _bwTp_brushColor;
uniform vec4 _bwTp_brushForm;
uniform vec4 _bwTp_brushMask;

float Light(vec3 normal) {
  const vec3 toLight = normalize(vec3(-0.4, 0.7, -0.6));
  return 0.4 + 0.6 * max(dot(normal, toLight), 0.0) / max(length(normal), 1e-5);
}

// 1 on the brush's rim, fading out to either side; `d` is the distance over the radius.
float Rim(float d) { return clamp(1.0 - abs(d - 1.0) * 12.0, 0.0, 1.0); }

vec4 WithBrush(vec4 color, vec2 uv, vec3 world) {
#if defined(BRUSH_3D) || defined(BRUSH_3D_TEXCOORD2)
  float d = length(world - _bwTp_brushWorldPosTo.xyz) / max(_bwTp_brushForm.y * 0.5, 1e-4);
#else
  // Texture space wraps, so the nearest repeat of the brush's place counts.
  vec2 delta = uv - _bwTp_brushUvPosTo.xy;
  delta -= floor(delta + 0.5);
  float d = length(delta) / max(_bwTp_brushForm.z * 0.5, 1e-4);
#endif
  float inside = clamp(1.0 - d, 0.0, 1.0) * 0.25;
  float show = _bwTp_brushUvPosTo.w;
  vec3 tint = mix(color.rgb, _bwTp_brushColor.rgb, inside * show);
  tint = mix(tint, vec3(1.0) - tint, Rim(d) * show * 0.8);
  return vec4(tint, color.a);
}

@shader Painter/Preview Brush

@vertex
void main() {
  StandardVertex();
#if defined(_bwTp_BRUSH_TEXCOORD_2) || defined(BRUSH_3D_TEXCOORD2)
  vUv0.xy = aUv1.xy * _bwTp_PreviewTex_ST.xy + _bwTp_PreviewTex_ST.zw;
#else
  vUv0.xy = aUv0.xy * _bwTp_PreviewTex_ST.xy + _bwTp_PreviewTex_ST.zw;
#endif
}

@fragment
void main() {
  vec4 color = texture(_bwTp_PreviewTex, vUv0.xy);
  // A mesh without normals, such as a UI graphic's, shows its texture unshaded.
  if (dot(vNormal, vNormal) > 1e-8) color.rgb *= Light(vNormal);
  fragColor = WithBrush(color, vUv0.xy, vWorld);
}

// A terrain's height texture holds the normal in rgb and the height in a: shown as relief.
@shader Painter/Preview Terrain

@vertex
void main() {
  StandardVertex();
  vUv0.xy = aUv0.xy * _bwTp_PreviewTex_ST.xy + _bwTp_PreviewTex_ST.zw;
}

@fragment
void main() {
  vec4 texel = texture(_bwTp_PreviewTex, vUv0.xy);
  vec3 normal = texel.rgb - 0.5;
  vec3 color = mix(vec3(0.12, 0.3, 0.36), vec3(0.85, 0.8, 0.62), texel.a) * Light(normal);
  fragColor = WithBrush(vec4(color, 1.0), vUv0.xy, vWorld);
}

// While a mesh is edited: one of the mesh editor's preview modes, chosen by global keyword. Lit
// shading of the vertex colours, the normal as a colour, the bare vertex colours, or a checker of
// the edited UV set (the second one with UV2) that shows how the texture lies on the mesh.
@shader Painter/Preview Mesh
@keywords _bwTp_MESH_PREVIEW_LIT _bwTp_MESH_PREVIEW_NORMAL _bwTp_MESH_PREVIEW_VERTCOLOR _bwTp_MESH_PREVIEW_PROJECTION _bwTp_MESH_PREVIEW_UV2

@vertex
void main() {
  StandardVertex();
#ifdef _bwTp_MESH_PREVIEW_UV2
  vUv0.xy = aUv1.xy;
#endif
}

@fragment
void main() {
#if defined(_bwTp_MESH_PREVIEW_NORMAL)
  fragColor = vec4(normalize(vNormal) * 0.5 + 0.5, 1.0);
#elif defined(_bwTp_MESH_PREVIEW_VERTCOLOR)
  fragColor = vec4(vColor.rgb, 1.0);
#elif defined(_bwTp_MESH_PREVIEW_PROJECTION)
  vec2 cell = floor(vUv0.xy * 8.0);
  float checker = mod(cell.x + cell.y, 2.0);
  vec3 color = mix(vec3(0.25, 0.3, 0.4), vec3(0.9, 0.85, 0.7), checker);
  fragColor = vec4(color * Light(vNormal), 1.0);
#else
  fragColor = vec4(vColor.rgb * Light(vNormal) * 0.9, 1.0);
#endif
}
