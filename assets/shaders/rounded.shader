// The shaders of RoundedGraphic. Its vertices carry:
//
//   uv0  xy: 0 to 1 over the rectangle    z: the radius of corner value 1, in canvas units
//   uv1  x: the aspect term    y: the corner value    zw: the rectangle's size, in canvas units
//   uv2, uv3  xy: the position data that the tag PixelPerfectUI asks for
//
// An unlinked mesh gives each quarter its own corner value, so the same code serves both kinds.
@blend alpha
@tag Queue Transparent
@property float _Edges 0

@shader Tintwright Painter/UI/Rounded/Box
@tag PixelPerfectUI Simple
@tag SpriteRole Hide
@tag ShaderTip A plain box.

@shader Tintwright Painter/UI/Rounded/Unlinked/Box Unlinked
@tag PixelPerfectUI Simple
@tag SpriteRole Hide
@tag PerEdgeData Unlinked
@tag ShaderTip A plain box with four different corners.

@shader Tintwright Painter/UI/Rounded/Outline
@define OUTLINE
@property float _Thickness 4
@tag PixelPerfectUI Simple
@tag SpriteRole Hide
@tag ShaderTip A line along the inside of the edge.

@shader Tintwright Painter/UI/Rounded/Unlinked/Outline Unlinked
@define OUTLINE
@property float _Thickness 4
@tag PixelPerfectUI Simple
@tag SpriteRole Hide
@tag PerEdgeData Unlinked
@tag ShaderTip An outline with four different corners.

@shader Tintwright Painter/UI/Rounded/Gradient
@define GRADIENT
@property color _BottomTint 0.35 0.35 0.45 1
@tag PixelPerfectUI FadePosition
@tag SpriteRole Hide
@tag PerEdgeData Linked
@tag ShaderTip Darkens downward, and fades out beyond the fade rectangle.

@shader Tintwright Painter/UI/Rounded/Unlinked/Gradient Unlinked
@define GRADIENT
@property color _BottomTint 0.35 0.35 0.45 1
@tag PixelPerfectUI FadePosition
@tag SpriteRole Hide
@tag PerEdgeData Unlinked
@tag ShaderTip A gradient with four different corners.

@shader Tintwright Painter/UI/Rounded/Lit Button
@define LIT
@tag PixelPerfectUI Position
@tag SpriteRole Hide
@tag PerEdgeData Linked
@tag ShaderTip A bevel that is lit from the top of the screen.

@shader Tintwright Painter/UI/Rounded/Button With Shadow
@define SHADOWED
@property float _Thickness 4
@property texture _OutlineGradient
@tag PixelPerfectUI Simple
@tag SpriteRole Hide
@tag PerEdgeData Linked
@tag ShaderTip A rimmed box that leaves room for its own shadow.

@shader Tintwright Painter/UI/Rounded/Shadow
@define HAZE
@tag PixelPerfectUI Simple
@tag SpriteRole Hide
@tag PerEdgeData Linked
@tag ShaderTip Put it behind a panel, and make it larger than that.

@shader Tintwright Painter/UI/Rounded/Glow
@define HAZE
@blend additive
@tag PixelPerfectUI Simple
@tag SpriteRole Hide
@tag PerEdgeData Linked
@tag ShaderTip Adds light. Make it larger than what glows.

@shader Tintwright Painter/UI/Rounded/SubtractiveGraphic
@define SUBTRACT
@tag PixelPerfectUI Simple
@tag SpriteRole Hide
@tag PerEdgeData Linked
@tag ShaderTip Covers what a box would leave out, to round off what lies below.

@shader Tintwright Painter/UI/Rounded/Image
@define IMAGE
@property texture _MainTex
@tag PixelPerfectUI AtlasedPosition
@tag SpriteRole Normal
@tag PerEdgeData Linked
@tag ShaderTip Stretches the sprite over the box.

@shader Tintwright Painter/UI/Rounded/Preserve Aspect
@define IMAGE
@define CROP
@property texture _MainTex
@tag PixelPerfectUI AtlasedPosition
@tag SpriteRole Normal
@tag PerEdgeData Linked
@tag ShaderTip Crops the sprite to fill the box undistorted.

@shader Tintwright Painter/UI/Rounded/Pixel Perfect
@define TILE
@property texture _MainTex
@tag PixelPerfectUI Position
@tag SpriteRole Tile
@tag PerEdgeData Linked
@tag ShaderTip Repeats the texture from the pivot, one texel to a pixel.

@shader Tintwright Painter/UI/Rounded/Pixel Perfect Screen Space
@define SCREEN
@property texture _MainTex
@tag PixelPerfectUI Simple
@tag SpriteRole Normal
@tag PerEdgeData Linked
@tag ShaderTip A window onto a texture that is stretched over the screen.

@shader Tintwright Painter/UI/Primitives/Pixel Line
@define LINE
@tag PixelPerfectUI Simple
@tag SpriteRole Hide
@tag ShaderTip One pixel thick, along the longer side.

@shader Tintwright Painter/UI/Primitives/Pixel Line With Shadow
@define LINE
@define LINE_SHADOW
@tag PixelPerfectUI Simple
@tag SpriteRole Hide
@tag ShaderTip A pixel line whose shadow fills the rectangle.

@common
VARYING vec2 vPoint;       // from the centre, in canvas units
flat VARYING vec4 vShape;  // half the width and height, the radius, the width of a soft edge
flat VARYING vec4 vTint;

@vertex
void main() {
  StandardVertex();
  vec2 halfSize = 0.5 * aUv1.zw;
  vPoint = (aUv0.xy - 0.5) * aUv1.zw;
  vShape = vec4(halfSize, clamp(aUv1.y, 0.0, 1.0) * aUv0.z, _Edges * min(halfSize.x, halfSize.y));
  vTint = aColor;
#ifdef IMAGE
  // Without atlas data, the whole texture.
  vec4 area = aUv3.x > 0.0 ? vec4(aUv2.xy, aUv3.xy) : vec4(0.5, 0.5, 1.0, 1.0);
#ifdef CROP
  vec2 stretch = aUv1.zw / (area.zw * _MainTex_TexelSize.zw);
  area.zw *= stretch / max(max(stretch.x, stretch.y), 1e-6);
#endif
  vUv0.xy = area.xy + (aUv0.xy - 0.5) * area.zw;
#endif
}

@fragment
// How far inside a rounded box the point lies; negative outside.
float Depth(vec2 point, vec2 halfSize, float radius) {
  vec2 q = abs(point) - halfSize + radius;
  return radius - length(max(q, 0.0)) - min(max(q.x, q.y), 0.0);
}

void main() {
  // The canvas units of one pixel. An upright edge may run through the quad's outermost pixels; a
  // turned one has to fade out before the quad ends.
  vec2 slope = abs(dFdx(vPoint));
  float pixel = slope.x + slope.y;
  float lead = min(slope.x, slope.y) > 1e-3 * pixel ? 0.0 : 0.5 * pixel;
  float sharpness = 1.0 / max(pixel + vShape.w, 1e-6);
#define COVER(depth) clamp(((depth) + lead) * sharpness, 0.0, 1.0)

  float halfSide = max(min(vShape.x, vShape.y), 1e-6);
  float depth = Depth(vPoint, vShape.xy, vShape.z);
  float cover = COVER(depth);
  vec4 color = vTint;

#if defined(OUTLINE)
  cover -= COVER(depth - _Thickness);

#elif defined(GRADIENT)
  color *= mix(_BottomTint, vec4(1.0), vUv0.y);
  if (vUv3.xy != vec2(0.0)) {
    vec2 fade = min(vUv0.xy / max(vUv2.xy, 1e-4), (1.0 - vUv0.xy) / max(1.0 - vUv3.xy, 1e-4));
    fade = smoothstep(0.0, 1.0, fade);
    cover *= fade.x * fade.y;
  }

#elif defined(LIT)
  float bevel = 0.4 * halfSide;
  float curve = max(vShape.z, bevel);
  vec2 outward = sign(vPoint) * max(abs(vPoint) - vShape.xy + curve, 0.0);
  vec2 toLight = normalize(vec2(0.5, 1.5) - vUv2.xy);
  float tilt = 1.0 - clamp(depth / bevel, 0.0, 1.0);
  color.rgb += 0.4 * tilt * tilt * dot(outward, toLight) / max(length(outward), 1e-3);

#elif defined(SHADOWED)
  float room = 0.2 * halfSide;
  float face = Depth(vPoint - vec2(0.0, 0.5 * room), vShape.xy - room, 0.8 * vShape.z);
  float rim = 1.0 - COVER(face - _Thickness);
  vec3 rimColor = texture(_OutlineGradient, vec2(face / _Thickness, 0.5)).rgb;
  float faceCover = COVER(face);
  cover = mix(0.6 * smoothstep(0.0, 2.0 * room, depth), 1.0, faceCover);
  color.rgb = mix(color.rgb, rimColor, 0.6 * rim) * faceCover / max(cover, 1e-4);

#elif defined(HAZE)
  float reach = max(vShape.z, 0.25 * halfSide) + vShape.w;
  cover = smoothstep(0.0, reach, Depth(vPoint, vShape.xy, min(reach, halfSide)));

#elif defined(SUBTRACT)
  cover = 1.0 - COVER(depth + lead);  // Further out, or the straight edges would leave a hairline.

#elif defined(IMAGE)
  color *= texture(_MainTex, vUv0.xy);

#elif defined(TILE)
  vec2 texel = floor(gl_FragCoord.xy) - floor(vUv2.xy * uTargetSize + 0.01);
  color *= textureLod(_MainTex, fract((texel + 0.5) * _MainTex_TexelSize.xy), 0.0);

#elif defined(SCREEN)
  color *= texture(_MainTex, gl_FragCoord.xy / uTargetSize);

#elif defined(LINE)
  float offCentre = abs(vUv1.x < 0.0 ? vPoint.x : vPoint.y);
  cover = clamp(1.0 - offCentre * sharpness, 0.0, 1.0);
#ifdef LINE_SHADOW
  vec2 shade = smoothstep(0.0, halfSide, vShape.xy - abs(vPoint));
  float withShadow = mix(0.6 * shade.x * shade.y, 1.0, cover);
  color.rgb *= cover / max(withShadow, 1e-4);
  cover = withShadow;
#endif
#endif

  fragColor = vec4(color.rgb, color.a * cover);
}
