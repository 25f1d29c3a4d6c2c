// The sea, lit by the globals that the ambience manager sets.

@shader Sea/Water
@keywords _Morvaine_Use_Caustics _Morvaine_Use_Flashlight _Morvaine_Use_LightPoint _Morvaine_Use_LightPoint2 _Morvaine_UseTerror _Morvaine_Touch_Light _Morvaine_Below_Web

@shader Sea/Scenery
@blend alpha
@tag Queue Transparent
@tag ClearTexels DrawNothing
@define SCENERY
@property texture _MainTex
@property float _Distance 5

@common
uniform float _Morvaine_Time;        // a tenth of the seconds played
uniform vec4 Morvaine_FogDistance;   // distance, 1 / distance
uniform vec4 _Morvaine_WaterAmbient;
uniform vec4 _Morvaine_Water_Color;
uniform vec4 _Morvaine_Horizont_Color;
uniform vec4 _Morvaine_Far_Color;
uniform vec4 _Morvaine_Caustics;
uniform vec4 _Morvaine_TravelParticles;
uniform vec4 _Morvaine_Flashlight;
uniform vec4 _Morvaine_MousePosition;       // screen fractions, strength, the screen's aspect
uniform vec4 _Morvaine_MousePosition_Prev;  // screen fractions, the ripple's spread
uniform vec4 _Morvaine_FloatingLightPos;    // -1 to 1, size, terror
uniform vec4 _Morvaine_FloatingLightColor;
uniform vec4 _Morvaine_FloatingLightPos2;
uniform vec4 _Morvaine_FloatingLightColor2;

const float kAspect = 9.0 / 16.0;
const vec2 kSquare = vec2(1.0, 1.0 / kAspect);  // makes both axes count in widths of the view

@vertex
// From fractions of the screen to fractions of the view between its bars.
vec2 InView(vec2 onScreen) {
  float wider = max(_Morvaine_MousePosition.w, 0.01) / kAspect;
  return (onScreen - 0.5) * vec2(max(wider, 1.0), max(1.0 / wider, 1.0)) + 0.5;
}

vec2 AroundLight(vec4 light) {
  vec2 sway = 0.03 * sin(_Morvaine_Time * vec2(7.0, 5.0));
  return (aUv0.xy - light.xy * 0.5 - 0.5 + sway) * kSquare / (2.4 * max(light.z, 0.1)) + 0.5;
}

void main() {
  StandardVertex();
#ifdef SCENERY
  float fog = min(_Distance * Morvaine_FogDistance.y, 1.0);
  vColor.rgb *= mix(_Morvaine_WaterAmbient.rgb, _Morvaine_Far_Color.rgb * 1.6, fog);
#else
  vUv1 = vec4(AroundLight(_Morvaine_FloatingLightPos), AroundLight(_Morvaine_FloatingLightPos2));
  vUv2 = (aUv0.xyxy - vec4(InView(_Morvaine_MousePosition.xy), InView(_Morvaine_MousePosition_Prev.xy))) *
         kSquare.xyxy;
  vUv3 = vec4(sin(_Morvaine_Time * vec2(6.0, 19.0)), 0.0, 0.0);
#endif
}

@fragment
#ifdef SCENERY
void main() { fragColor = texture(_MainTex, vUv0.xy) * vColor; }
#else
uniform sampler2D _Global_Water_Particles_Mask_L;
uniform sampler2D _Global_Water_Particles_Mask_D;
uniform sampler2D _Global_Water_Caustics_Mask;
uniform sampler2D _Morvaine_GodRays;
uniform sampler2D _Flashlight_Mask;
uniform sampler2D _LightBlick_Mask;
uniform sampler2D _Terror_Mask;

vec3 Light(vec4 color) { return color.rgb * color.a; }

void main() {
  vec2 uv = vUv0.xy;
  vec2 square = uv * kSquare;
  float time = _Morvaine_Time;
  float height = uv.y * uv.y;
  vec3 color = mix(_Morvaine_Water_Color.rgb, _Morvaine_Horizont_Color.rgb, height * (1.4 - 0.4 * uv.y));

#ifdef _Morvaine_Use_Caustics
  // The rays fan out from a point above the view; the web of light lies just under the surface.
  float fan = (uv.x - 0.3) / (2.1 - uv.y);
  float rays = texture(_Morvaine_GodRays, vec2(fan * 1.1 + 0.02 * vUv3.x, time * 0.45)).r;
  // The web starts at a height of 0.68, which the water's renderer knows: the rows below it are
  // drawn without it.
#ifdef _Morvaine_Below_Web
  color += Light(_Morvaine_Caustics) * (0.22 * rays * height);
#else
  vec2 surface = vec2(uv.x - 0.5, 1.1) / (uv.y * 0.9 - 0.28 + step(uv.y, 0.4));
  vec2 drift = 0.03 * sin(surface.yx * 7.0 + time * 9.0);
  float web = texture(_Global_Water_Caustics_Mask, surface + drift + vec2(0.12, 0.2) * time).r;
  color += Light(_Morvaine_Caustics) * (0.22 * rays * height + 0.5 * web * max(uv.y - 0.68, 0.0));
#endif
#endif

#ifdef _Morvaine_Use_LightPoint
  color += Light(_Morvaine_FloatingLightColor) * 0.4 * texture(_LightBlick_Mask, vUv1.xy).r;
#endif
#ifdef _Morvaine_Use_LightPoint2
  color += Light(_Morvaine_FloatingLightColor2) * 0.4 * texture(_LightBlick_Mask, vUv1.zw).r;
#endif

  float motes = texture(_Global_Water_Particles_Mask_L, square + vec2(0.02 * vUv3.x, -0.22 * time)).r;
  float silt = texture(_Global_Water_Particles_Mask_D, square * 0.7 + vec2(0.06, 0.09) * time).r;
  color = color * (1.0 - 0.22 * silt) + Light(_Morvaine_TravelParticles) * 0.7 * motes;

// The flashlight shows only while a touch lights it; without one it would add nothing.
#if defined(_Morvaine_Use_Flashlight) && defined(_Morvaine_Touch_Light)
  float beam = texture(_Flashlight_Mask, vUv2.xy * 1.3 + 0.5).r;
  float spread = _Morvaine_MousePosition_Prev.z;
  float ripple = max(1.0 - abs(length(vUv2.zw) - 0.5 * spread) * 40.0, 0.0) * (1.0 - spread) * spread;
  color += Light(_Morvaine_Flashlight) * _Morvaine_MousePosition.z * (beam * (0.5 + 2.0 * motes) + ripple);
#endif

#ifdef _Morvaine_UseTerror
  // Dark tendrils that close in with a slow heartbeat; pale ones for a negative strength.
  float tendrils = texture(_Terror_Mask, (uv - 0.5) * (0.96 + 0.03 * vUv3.y) + 0.5).r;
  color *= 1.0 - _Morvaine_FloatingLightPos.w * tendrils;
#endif

  fragColor = vec4(color, 1.0);
}
#endif
