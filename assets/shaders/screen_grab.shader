// Shows the sharp screen grab through a graphic's rectangle, each pixel where it was taken.
@shader UI/Screen Grab
@tag Queue Transparent
@blend alpha

@fragment
uniform sampler2D _MorvaineCombat_ScreenGrab;

void main() {
  fragColor = vec4(texture(_MorvaineCombat_ScreenGrab, gl_FragCoord.xy / uTargetSize).rgb, vColor.a);
}
