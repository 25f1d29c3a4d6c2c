// The replacement shader of a ray-traced volume stroke: a camera placed at the painted surface
// renders what it sees with this, and the stroke then paints where each texel's ray landed. Red,
// green and blue hold the world position that the texel sees; alpha is 1 wherever something was
// seen, so the camera's clear colour (alpha 0) marks the rays that met nothing.
@shader Painter/Ray Trace Output
@tag RenderType Opaque

@fragment
void main() { fragColor = vec4(vWorld, 1.0); }
