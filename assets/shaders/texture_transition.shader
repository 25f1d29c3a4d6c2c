// Blends two textures by `_Transition`, for the texture transitions of LinkedLerp.
@shader UI/Texture Transition
@blend premultiplied
@tag Queue Transparent
@property texture _MainTex_Current
@property texture _Next_MainTex
@property float _Transition 0

@fragment
// Premultiplied, so that the colour of a transparent texel does not tint the mix.
vec4 Layer(sampler2D layer, vec4 tiling) {
  vec4 texel = texture(layer, vUv0.xy * tiling.xy + tiling.zw) * vColor;
  return vec4(texel.rgb * texel.a, texel.a);
}

void main() {
  fragColor = mix(Layer(_MainTex_Current, _MainTex_Current_ST),
                  Layer(_Next_MainTex, _Next_MainTex_ST), _Transition);
}
