# shellcheck shell=bash disable=SC2154
# Buttons, cards and pages. Heard all the time, so short, dry and quiet.

# A button going down, then springing back with a drop of water in it.
strike 0 0 0.07 'sine 330/210'
tick 0 -9 1400
finish mouse_down -23

take=0
for hertz in 560 620 690; do
  strike 0 0 0.09 "sine $hertz/$((hertz * 2))"
  tick 0 -8 $((hertz * 4))
  finish click_$((++take)) -20 "${cabin[@]}"
done

# Two wooden notes, rising.
strike 0 -2 0.07 'triangle 587'
strike 0.06 0 0.1 'triangle 880'
finish toggle -20 "${cabin[@]}"

# A brass lever thrown over its catch.
take=0
for hertz in 900 1020 1150; do
  tick 0 -5 $((hertz * 2))
  tick 0.055 0 $((hertz * 3))
  strike 0.055 -3 0.06 'sine 260/170'
  metal 0.055 -12 0.14 $hertz
  finish switch_$((++take)) -21 "${cabin[@]}"
done

# A card pushed through water.
take=0
for hertz in 600 780 980; do
  swell 0 0 0.24 pinknoise bandpass $hertz 1.4q
  swell 0.08 -6 0.24 pinknoise bandpass $((hertz * 2)) 1.8q
  finish soft_woosh_$((++take)) -24 lowpass 5000
done

# A card peeled off the table.
swell 0 -6 0.12 pinknoise bandpass 1800 1q
strike 0.03 0 0.16 'sine 300/760'
finish starting_to_drag -22 "${cabin[@]}"

# Sand under a scrolling list: the quietest of all, as it repeats quickly, but not so quiet that
# the shop's music covers it.
take=0
for hertz in 2000 2400 2900 3400; do
  swell 0 0 0.09 pinknoise bandpass $hertz 1q tremolo $((hertz / 40)) 70
  finish sandpaper_$((++take)) -27 lowpass 7000
done

# A ratchet turning one place.
take=0
for hertz in 1500 1750 2050; do
  tick 0 -7 $hertz
  tick 0.04 -5 $((hertz + 200))
  tick 0.08 -3 $((hertz + 400))
  metal 0.13 -4 0.2 $((hertz / 3))
  finish process_one_$((++take)) -21 "${cabin[@]}"
done

# A burst of typing; each take has its own rhythm. Its ticks are small, so it is set a little above
# the comic's music, which would cover it otherwise.
take=0
for rhythm in '0 0.09 0.16 0.29 0.37 0.5' '0 0.07 0.2 0.28 0.35 0.46 0.57' '0 0.12 0.19 0.27 0.43 0.51'; do
  key=$((++take))
  for at in $rhythm; do
    key=$(((key + 3) % 7))
    tick "$at" $((-key)) $((2000 + key * 250))
    strike "$at" -9 0.05 "sine $((230 + key * 15))/150"
  done
  finish type_write_$take -23 "${cabin[@]}"
done

# The same celesta figure, up to open and down to close.
phrase 0 0 0.8 8 "g b d'3"
swell 0 -18 0.2 pinknoise bandpass 1500 1q
finish hint_open -19 "${cabin[@]}"

phrase 0 0 0.6 8 'b g2'
swell 0 -18 0.2 pinknoise bandpass 900 1q
finish hint_close -21 "${cabin[@]}"
