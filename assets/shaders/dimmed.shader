// A sprite that a black tint leaves dim and grey, where a square picture would become a black box.
@shader UI/Dimmed
@blend alpha
@tag Queue Transparent
@property texture _MainTex

@fragment
void main() {
  vec4 texel = texture(_MainTex, vUv0.xy);
  vec3 dim = vec3(0.45 * dot(texel.rgb, vec3(0.3, 0.59, 0.11)));
  fragColor = vec4(mix(dim, texel.rgb, vColor.rgb), texel.a * vColor.a);
}
