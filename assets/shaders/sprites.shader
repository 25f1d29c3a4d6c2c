// A texture times the vertex colour: sprites, skeletons and plain UI.
@tag Queue Transparent
@property texture _MainTex

@shader Sprites/Default
@blend alpha

@shader Sprites/Additive
@blend additive

@fragment
void main() { fragColor = texture(_MainTex, vUv0.xy) * vColor; }
