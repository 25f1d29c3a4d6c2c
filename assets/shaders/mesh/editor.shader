// The mesh editor's grid and vertex markers. Both draw over the scene from either side, blended.
@blend alpha
@tag Queue Transparent
@tag RenderType Transparent

// The grid plane: a unit quad scaled to `_Size` cells across, its lines shifted by `_dx`, `_dy`
// (the grid's offset within a cell, over the plane's size), brightest near the grid's point.
@shader Painter/Mesh Editor Grid
@property float _dx 0
@property float _dy 0
@property float _Size 8

@common
uniform vec4 _GridDotPosition;

@fragment
void main() {
  vec2 cells = (vUv0.xy - 0.5 + vec2(_dx, _dy)) * _Size;
  vec2 toLine = abs(fract(cells + 0.5) - 0.5);
  vec2 width = fwidth(cells) * 1.2;
  float line = 1.0 - min(min(toLine.x / width.x, toLine.y / width.y), 1.0);
  // Fades towards the rim of the plane, and stands out around the grid's point.
  float rim = clamp(1.0 - length(vUv0.xy - 0.5) * 2.0, 0.0, 1.0);
  float near = clamp(1.0 - length(vWorld - _GridDotPosition.xyz) * 4.0 / max(_Size, 1.0), 0.0, 1.0);
  float alpha = line * (0.25 + 0.5 * near) * rim;
  fragColor = vec4(mix(vec3(0.6, 0.8, 1.0), vec3(1.0), near), alpha);
}

// A vertex marker, and the grid's snap dot: a flat colour.
@shader Painter/Vertex Marker
@property color _Color 0.5 0.5 0.5 1

@fragment
void main() { fragColor = vec4(_Color.rgb, 0.85 * _Color.a); }
