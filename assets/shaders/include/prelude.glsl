// Precedes every shader. VERTEX or FRAGMENT is defined, by stage.
precision highp float;
precision highp int;
precision highp sampler2D;

uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec2 uTargetSize;  // pixels; gl_FragCoord.xy / uTargetSize runs from 0 to 1
uniform vec2 uTime;        // seconds: scaled, unscaled

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec4 vColor;
VARYING vec4 vUv0;
VARYING vec4 vUv1;
VARYING vec4 vUv2;
VARYING vec4 vUv3;
VARYING vec3 vWorld;
VARYING vec3 vNormal;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aUv0;
layout(location = 3) in vec4 aUv1;
layout(location = 4) in vec4 aUv2;
layout(location = 5) in vec4 aUv3;
layout(location = 6) in vec3 aNormal;
layout(location = 7) in vec4 aTangent;

// The linker drops whatever the fragment stage does not read.
void StandardVertex() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  gl_Position = uViewProjection * world;
  vColor = aColor;
  vUv0 = aUv0;
  vUv1 = aUv1;
  vUv2 = aUv2;
  vUv3 = aUv3;
  vWorld = world.xyz;
  vNormal = mat3(uModel) * aNormal;
}
#else
out vec4 fragColor;
#endif
