// Volumes: a grid of colour cells kept in a square texture of W texels. With h slices a row, the
// grid is S = floor(W / h) cells along x and z and h * h along y; slice y sits in the tile at
// column y mod h and row floor(y / h), cell x along the tile's columns and z along its rows.
// World point p lies in cell floor((p - o) / size + 0.5 + (floor(S / 2), 0, floor(S / 2))), o
// being the volume's position snapped to its chunks; "..._POSITION_N_SIZE" carries (o, 1 / size)
// and "..._H_SLICES" (h, (S - 2) / 2, ...). The CPU brush counts its cells the same way. The cells
// are found by the layout alone, not by the size of the texture read or written: painted on the
// GPU, the volume lies scaled in a painting buffer of another size.
@depth off
@cull off
@keywords _SMOOTHING

@common
uniform vec4 VOLUME_POSITION_N_SIZE;
uniform vec4 VOLUME_H_SLICES;
uniform vec4 VOLUME_POSITION_N_SIZE_BRUSH;
uniform vec4 VOLUME_H_SLICES_BRUSH;
uniform vec4 VOLUME_BRUSH_DYRECTION;  // collision normal, smoothing
uniform vec4 _bwTp_brushColor;
uniform vec4 _bwTp_brushForm;  // alpha portion, size
uniform vec4 _bwTp_brushWorldPosTo;
uniform vec4 _bwTp_brushUvPosTo;
uniform sampler2D _bwTp_DestBuffer;

// S, the cells along x and z.
int VolumeCellsAcross(vec4 slices) { return int(slices.y * 2.0 + 0.5) + 2; }

// The texel of the cell under a world point, in a texture of the volume's own width S * h, or
// (-1, -1) outside the grid.
ivec2 VolumeTexel(vec3 world, vec4 posSize, vec4 slices) {
  int h = max(int(slices.x + 0.5), 1);
  int s = VolumeCellsAcross(slices);
  vec3 cell = floor((world - posSize.xyz) * posSize.w + 0.5 + vec3(float(s / 2), 0.0, float(s / 2)));
  ivec3 c = ivec3(cell);
  if (c.x < 0 || c.z < 0 || c.y < 0 || c.x >= s || c.z >= s || c.y >= h * h) return ivec2(-1);
  return ivec2((c.y % h) * s + c.x, (c.y / h) * s + c.z);
}

vec4 SampleVolume(sampler2D volume, vec3 world, vec4 posSize, vec4 slices) {
  ivec2 texel = VolumeTexel(world, posSize, slices);
  float width = float(VolumeCellsAcross(slices) * max(int(slices.x + 0.5), 1));
  return texel.x < 0 ? vec4(0.0) : textureLod(volume, (vec2(texel) + 0.5) / width, 0.0);
}

// The world position of the centre of the cell that a texel of the volume holds.
vec3 CellWorld(ivec2 texel, vec4 posSize, vec4 slices, int width) {
  int h = max(int(slices.x + 0.5), 1);
  int s = max(width / h, 1);
  int column = texel.x / s, row = texel.y / s;
  vec3 cell = vec3(float(texel.x - column * s - s / 2), float(row * h + column),
                   float(texel.y - row * s - s / 2));
  return posSize.xyz + cell / posSize.w;
}

@shader Tintwright Painter/Editor/Brush/Volume
@define VOLUME_BRUSH

// The same pass for a ray-traced stroke, whose colour is what the surface saw: cells behind the
// painted surface take less of it.
@shader Tintwright Painter/Editor/Brush/Volume_RayTrace
@define VOLUME_BRUSH
@define RAY_TRACE

@fragment
void main() {
  ivec2 texel = ivec2(gl_FragCoord.xy);
  int target = int(uTargetSize.x + 0.5);
  int width = VolumeCellsAcross(VOLUME_H_SLICES_BRUSH) * max(int(VOLUME_H_SLICES_BRUSH.x + 0.5), 1);
  // One texel of the volume covers `step` texels of a larger buffer.
  int step = max(target / width, 1);
  vec4 before = texelFetch(_bwTp_DestBuffer, texel, 0);
  ivec2 own = ivec2(gl_FragCoord.xy * float(width) / uTargetSize.xy);
  vec3 world = CellWorld(own, VOLUME_POSITION_N_SIZE_BRUSH, VOLUME_H_SLICES_BRUSH, width);
  float radius = max(_bwTp_brushForm.y * 0.5, 1e-4);
  vec3 offset = world - _bwTp_brushWorldPosTo.xyz;
  float k = clamp(1.0 - length(offset) / radius, 0.0, 1.0) * _bwTp_brushForm.x;
#ifdef RAY_TRACE
  float facing = dot(normalize(offset + 1e-5), VOLUME_BRUSH_DYRECTION.xyz);
  k *= clamp(0.5 + facing, 0.0, 1.0);
#endif
  vec4 after = vec4(sqrt(mix(before.rgb * before.rgb, _bwTp_brushColor.rgb * _bwTp_brushColor.rgb, k)),
                    mix(before.a, _bwTp_brushColor.a, k));
#ifdef _SMOOTHING
  // Smoothing pulls the painted cells toward their neighbours along x and z.
  ivec2 last = ivec2(target - 1);
  vec4 around = texelFetch(_bwTp_DestBuffer, clamp(texel + ivec2(step, 0), ivec2(0), last), 0) +
                texelFetch(_bwTp_DestBuffer, clamp(texel - ivec2(step, 0), ivec2(0), last), 0) +
                texelFetch(_bwTp_DestBuffer, clamp(texel + ivec2(0, step), ivec2(0), last), 0) +
                texelFetch(_bwTp_DestBuffer, clamp(texel - ivec2(0, step), ivec2(0), last), 0);
  after = mix(after, around * 0.25, clamp(VOLUME_BRUSH_DYRECTION.w * k * 4.0, 0.0, 1.0));
#endif
  fragColor = after;
}

// What a surface shows while its volume is painted: the volume's colour where the surface stands,
// over a dim grey where the volume is empty, with the brush's sphere drawn.
@shader Tintwright Painter/Editor/Preview/Volume
@depth write
@cull back
@tag Queue Geometry
@property texture _bwTp_PreviewTex

@fragment
void main() {
  vec4 cell = SampleVolume(_bwTp_PreviewTex, vWorld, VOLUME_POSITION_N_SIZE, VOLUME_H_SLICES);
  float light = 0.4 + 0.6 * max(dot(normalize(vNormal + 1e-5), normalize(vec3(-0.4, 0.7, -0.6))), 0.0);
  vec3 color = mix(vec3(0.25), cell.rgb, cell.a) * light;
  float d = length(vWorld - _bwTp_brushWorldPosTo.xyz) / max(_bwTp_brushForm.y * 0.5, 1e-4);
  float rim = clamp(1.0 - abs(d - 1.0) * 12.0, 0.0, 1.0) * _bwTp_brushUvPosTo.w;
  color = mix(color, vec3(1.0) - color, rim * 0.8);
  fragColor = vec4(color, 1.0);
}

// A scene surface coloured by the volume it stands in, lit and fogged like the lit shader. The
// volume's texture arrives under the volume object's name: this one reads a volume named "_Volume".
@shader Painter/Sample Volume
@depth write
@cull back
@tag Queue Geometry
@tag RenderType Opaque
@property texture _Volume
@property color _Color 1 1 1 1

@common
#include "include/lighting.glsl"
uniform vec4 tp_COLOR_BLEED;  // colour bleed, 0, 0, brightness

@vertex
void main() {
  StandardVertex();
  vColor *= _Color;
}

@fragment
void main() {
  vec4 cell = SampleVolume(_Volume, vWorld, VOLUME_POSITION_N_SIZE, VOLUME_H_SLICES);
  vec3 base = mix(vColor.rgb, cell.rgb, cell.a);
  vec3 color = base * SceneLight(vNormal);
  fragColor = vec4(ApplyFog(color, FogVisibility(vWorld)), 1.0);
}
