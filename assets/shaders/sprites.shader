// A texture times the vertex colour: sprites, skeletons and plain UI.
@tag Queue Transparent
@property texture _MainTex

@shader Sprites/Default
@blend alpha
@tag Untextured Sprites/Default Untextured
@tag ClearTexels DrawNothing

@shader Sprites/Additive
@blend additive
@tag Untextured Sprites/Additive Untextured
@tag ClearTexels DrawNothing

// What the two draw with the plain white texture, which is one everywhere.
@shader Sprites/Default Untextured
@blend alpha
@define UNTEXTURED

@shader Sprites/Additive Untextured
@blend additive
@define UNTEXTURED

@fragment
#ifdef UNTEXTURED
void main() { fragColor = vColor; }
#else
void main() { fragColor = texture(_MainTex, vUv0.xy) * vColor; }
#endif
