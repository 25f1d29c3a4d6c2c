# shellcheck shell=bash disable=SC2154
# The fight. The player's vessel sounds of brass, creatures of flesh and bubbles; what helps rises
# and what harms falls. Tuned effects are in D, like the sea's music.

# ---- The round ----

# Cards fanned out over a harp's run.
for at in 0 0.06 0.12 0.18; do swell $at -9 0.07 pinknoise bandpass 2400 1q; done
phrase 0 0 0.9 46 'D/2 A/2 d/2 e/2 a4'
finish on_arrange_cards -20 "${cabin[@]}"

# A sonar ping asks for a target, and two notes lock on to it.
strike 0 0 0.5 'sine 1175'
strike 0.26 -12 0.6 'sine 1175'
finish on_select_target -20 "${water[@]}"

tick 0 -6 3000
strike 0 -2 0.1 'triangle 880'
strike 0.08 0 0.28 'triangle 1175'
finish on_target_module_selected -19 "${cabin[@]}"

# Kettledrums and the ship's bell.
phrase 0 0 1 47 'A,, A,, D,5'
metal 0.2 -10 0.8 587
finish on_combat_hit_exchange_start -17 "${water[@]}"

# A turn lands, somewhere out in the water.
take=0
for hertz in 120 138 156; do
  strike 0 0 0.5 "sine $hertz/45" overdrive 20
  strike 0 -7 0.35 pinknoise lowpass $((hertz * 4))
  finish soft_boom_$((++take)) -18 "${water[@]}"
done

# Something large growls its way out of the dark.
take=0
for hertz in 62 78 98; do
  swell 0 0 1 "sawtooth $hertz/$((hertz * 3 / 2))" bandpass $((hertz * 5)) 1.5q tremolo $((hertz / 3)) 70
  swell 0 -6 0.9 pinknoise lowpass 700
  bubbles 0.3 -7 0.6 6 $((hertz * 4))
  finish mob_appear_$((++take)) -16 "${water[@]}"
done

# ---- Blows ----

strike 0 0 0.24 'sine 280/70' overdrive 22
strike 0 -2 0.14 pinknoise bandpass 1100 0.8q
bubbles 0.06 -10 0.2 3 420
finish enemy_damaged -13 "${water[@]}"

strike 0 0 0.3 'sine 170/55' overdrive 24
strike 0 -4 0.12 whitenoise bandpass 1800 0.8q
metal 0 -3 0.5 233
finish player_damaged -13 "${water[@]}"

# The hull rings with two clashing notes and lets out steam.
take=0
for hertz in 147 165 185; do
  strike 0 0 0.35 'sine 140/48' overdrive 24
  tick 0 -2 $((hertz * 9))
  metal 0 -3 0.8 $hertz
  metal 0.015 -6 0.6 $((hertz * 141 / 100))
  swell 0.08 -20 0.45 whitenoise bandpass 3800 1q
  finish on_revura_damaged_$((++take)) -15 "${water[@]}"
done

# Plates slide together and hum.
take=0
for hertz in 294 349 440; do
  swell 0 -8 0.2 whitenoise bandpass $((hertz * 7)) 4q
  metal 0.14 0 0.6 $hertz
  swell 0.14 -7 0.6 "triangle $((hertz * 3 / 2))" tremolo 14 40
  finish on_armor_on_$((++take)) -17 "${water[@]}"
done

# A crack, a deep blow and a cloud of bubbles.
take=0
for hertz in 220 260 310; do
  strike 0 -1 0.12 whitenoise bandpass $((hertz * 10)) 0.7q
  strike 0 -9 0.25 "sawtooth $((hertz * 5))/$hertz" lowpass 3000
  strike 0.02 0 0.7 "sine $hertz/38" overdrive 26
  strike 0.02 -4 0.7 pinknoise lowpass 900
  bubbles 0.15 -9 0.5 7 $((hertz * 2))
  finish on_critical_hit_$((++take)) -13 "${water[@]}"
done

# The player's shot whistles off; a creature's jaws close on water.
swell 0 0 0.32 pinknoise bandpass 1500 2q
swell 0.03 -7 0.36 'sine 1100/380'
finish player_missed -18 "${water[@]}"

swell 0 0 0.32 pinknoise bandpass 520 1.5q
bubbles 0.2 -3 0.2 3 330
finish enemy_missed -18 "${water[@]}"

# One tick of corrosion.
strike 0 -2 0.35 whitenoise bandpass 3200 1.5q tremolo 38 80
strike 0 0 0.2 'triangle 330/160'
finish damaging_dot -18 "${water[@]}"

# ---- Mending ----

phrase 0 0 1.1 46 "d/2 ^f/2 a/2 d'5"
phrase 0.15 -7 1 8 "a d'5"
finish player_healed -16 "${water[@]}"

phrase 0 0 1 11 'D F ^G4' tremolo 9 50
bubbles 0 -7 0.5 5 240
finish enemy_healed -17 "${water[@]}"

phrase 0 0 0.6 8 "a/2 d'3"
bubbles 0 -10 0.1 2 700
finish healing_dot -19 "${water[@]}"

# ---- Endings ----

# The creature sinks with a groan; a harp answers.
strike 0 0 1 'sawtooth 240/50' lowpass 800 tremolo 13 60
bubbles 0.05 -5 0.8 9 340
phrase 0.45 -2 1.2 46 'A d [fa]6'
finish enemy_defeated -16 "${water[@]}"

# The hull gives, the engine runs down, the strings sink.
strike 0 0 1 'sine 130/36' overdrive 24
metal 0 -3 1.5 110
swell 0.1 -9 1.8 'sawtooth 170/40' lowpass 600 tremolo 9 70
bubbles 0.2 -11 1.5 10 260
phrase 0.3 -2 3 48 '[DA]4 [_B,G]4 [A,E]4 [D,A,F]12'
finish player_is_dead -13 "${water[@]}"

# The opening of the lantern theme as a fanfare.
phrase 0 0 3 56 'A2 d2 ^f3 e a12'
phrase 0 -3 3 60 '[D^F]4 [DA]3 [^CA] [D^FA]12'
phrase 0 -4 2.5 47 'D,4 A,,2 A,,2 D,8'
phrase 0.8 -10 2 9 "d ^f a d'8"
finish victory -12 "${water[@]}"
