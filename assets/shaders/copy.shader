// Writes the texture as it is, alpha included.
@shader Copy
@property texture _MainTex

// Lays a picture kept with premultiplied colour over what lies below.
@shader Copy/Premultiplied
@blend premultiplied
@property texture _MainTex

// The same over a backdrop that is drawn with it, in one pass: what laying the backdrop opaque and
// then blending the picture over it would leave. `_BackdropMap` takes the picture's coordinates to
// the backdrop's, as a scale and an offset.
@shader Copy/Premultiplied Over Backdrop
@property texture _MainTex
@property texture _Backdrop
@property vector _BackdropMap 1 1 0 0
@define OVER_BACKDROP

@fragment
void main() {
  fragColor = texture(_MainTex, vUv0.xy);
#ifdef OVER_BACKDROP
  fragColor += texture(_Backdrop, vUv0.xy * _BackdropMap.xy + _BackdropMap.zw) * (1.0 - fragColor.a);
#endif
}
