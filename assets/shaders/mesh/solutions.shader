// Materials for meshes built by the mesh editor. The tag "Solution" names the packaging profile
// that fills the channels the shader reads; the editor picks that profile for the material.
@cull back
@depth write
@tag Queue Geometry
@property color _Color 1 1 1 1

@common
float Light(vec3 normal) {
  const vec3 toLight = normalize(vec3(-0.4, 0.7, -0.6));
  return 0.35 + 0.65 * max(dot(normal, toLight), 0.0) / max(length(normal), 1e-5);
}

// The vertex colours alone, lit: the channels of the profile "Simple".
@shader Mesh/Vertex Color
@tag Solution Simple

@vertex
void main() {
  StandardVertex();
  vColor *= _Color;
}

@fragment
void main() { fragColor = vec4(vColor.rgb * Light(vNormal), vColor.a); }

// Rounded edges without more triangles, from the channels of the profile "Bevel": UV1 holds
// which edges of the triangle are borders and the point's edge strength, UV2 and UV3 the
// smoothed normals of the edges across corners 1 and 2.
@shader Mesh/Bevel
@tag Solution Bevel
@property float _BevelWidth 0.15

@vertex
void main() {
  StandardVertex();
  vColor *= _Color;
}

@fragment
void main() {
  // Each border component falls to 0 at the corner it belongs to; the least of them tells how
  // near the fragment is to a border edge.
  float nearEdge = 1.0 - clamp(min(min(vUv1.x, vUv1.y), vUv1.z) / max(_BevelWidth, 1e-3), 0.0, 1.0);
  float strength = clamp(vUv1.w, 0.0, 1.0) * nearEdge;
  vec3 edgeNormal = vUv2.xyz + vUv3.xyz;
  vec3 normal = length(edgeNormal) > 1e-5 ? mix(vNormal, normalize(edgeNormal), strength) : vNormal;
  fragColor = vec4(vColor.rgb * Light(normal), vColor.a);
}
