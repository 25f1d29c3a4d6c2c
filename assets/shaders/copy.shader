// Writes the texture as it is, alpha included.
@shader Copy
@property texture _MainTex

// Lays a picture kept with premultiplied colour over what lies below.
@shader Copy/Premultiplied
@blend premultiplied
@property texture _MainTex

@fragment
void main() { fragColor = texture(_MainTex, vUv0.xy); }
