# shellcheck shell=bash disable=SC2154
# The shop, the dock and the way out to sea. The game plays these at half volume.

# Cowries on the counter, then the shop's bell.
for shell in '0 2300' '0.05 2900' '0.12 2550'; do metal "${shell% *}" -8 0.09 "${shell#* }"; done
phrase 0.15 0 0.9 9 'd g4'
finish item_bought -15 "${cabin[@]}"

# Cowries poured into a purse.
for shell in '0 3100' '0.06 2600' '0.1 2850' '0.17 2200' '0.22 2450' '0.3 1900'; do
  metal "${shell% *}" -4 0.14 "${shell#* }"
done
strike 0.34 0 0.16 'sine 240/130'
finish item_sold -16 "${cabin[@]}"

# Slid in and latched; unlatched and slid out.
swell 0 -9 0.13 pinknoise bandpass 1700 2q
strike 0.11 0 0.14 'sine 220/110'
metal 0.11 -4 0.35 784
finish item_equipped -15 "${cabin[@]}"

tick 0 -2 2200
metal 0 -4 0.2 523
swell 0.04 -7 0.24 pinknoise bandpass 1100 2q
finish item_unequipped -17 "${cabin[@]}"

# The dock plays this one as it takes a module out, whatever its name says: the bolt gives with a
# knock, and the wrench turns it loose, lower at each turn.
take=0
for hertz in 330 370 415; do
  strike 0 0 0.2 'sine 190/80'
  metal 0 -3 0.35 $hertz
  turn=0
  for at in 0.12 0.165 0.21; do
    tick $at $((-6 - 2 * turn)) $((hertz * (6 - turn)))
    turn=$((turn + 1))
  done
  finish weapon_equipped_$((++take)) -14 "${cabin[@]}"
done

# And this one as it fits a module: a note, a slide and a latch a fifth higher.
take=0
for hertz in 294 330 392; do
  metal 0 -4 0.2 $hertz
  swell 0.04 -8 0.2 pinknoise bandpass $((hertz * 4)) 2q
  tick 0.22 -3 2500
  metal 0.22 0 0.4 $((hertz * 3 / 2))
  finish weapon_swapped_$((++take)) -15 "${cabin[@]}"
done

# The hatch shuts, the boiler winds up, the ready bell rings.
strike 0 0 0.3 'sine 160/60'
metal 0 -3 0.5 196
swell 0.1 -14 0.5 whitenoise bandpass 4000 1q
swell 0.15 -6 0.8 'sawtooth 65/196' lowpass 900 tremolo 22 50
phrase 0.7 -3 0.9 11 '[Gdg]5'
finish suit_up -14 "${cabin[@]}"

# The propeller winding up into a rush of water, and running down again.
take=0
for hertz in 55 66; do
  swell 0 0 1.3 pinknoise bandpass $((hertz * 8)) 0.9q
  swell 0 -5 1.2 "sawtooth $hertz/$((hertz * 3))" lowpass 600 tremolo 15 70
  bubbles 0.2 -5 0.9 10 $((hertz * 7))
  finish swimming_start_$((++take)) -15 "${water[@]}"

  swell 0 0 0.8 pinknoise bandpass $((hertz * 6)) 0.9q
  strike 0.05 -3 1.2 "sawtooth $((hertz * 3))/$hertz" lowpass 600 tremolo 11 70
  bubbles 0.3 -7 0.7 5 $((hertz * 5))
  finish swimming_end_$take -16 "${water[@]}"
done

# The sea gate: chain and rumble, with the slam last when it closes and the bolt first when it opens.
swell 0 -6 0.6 pinknoise lowpass 500 tremolo 18 70
for at in 0 0.09 0.17 0.24 0.3 0.36; do tick $at -11 1300; done
strike 0.45 0 0.7 'sine 120/42' overdrive 22
metal 0.45 -3 1.1 131
finish gate_close -13 "${water[@]}"

metal 0 0 0.5 175
tick 0 -3 1500
swell 0.08 -3 0.9 pinknoise lowpass 650 tremolo 16 70
for at in 0.16 0.27 0.36 0.44 0.51 0.57; do tick $at -10 1600; done
bubbles 0.45 -8 0.5 6 380
finish gate_open -14 "${water[@]}"
