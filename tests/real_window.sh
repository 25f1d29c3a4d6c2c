#!/usr/bin/env bash
# Usage: tests/real_window.sh [PROGRAM]
# Plays the start of the game in a real window under Xvfb: clicks through the comic into the first
# dive and presses Escape. The game must exit with 0, print nothing, and leave three valid files.
set -euo pipefail

if [[ -z ${IN_XVFB:-} ]]; then
  IN_XVFB=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1100x24' "$0" "$@"
fi

program=${1:-$(dirname "$0")/../build/release/bin/morvaine}
folder=$(mktemp -d)
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$program" --data-dir "$folder" >"$folder/output" 2>&1 &
game=$!
trap 'kill "$game" 2>/dev/null || true; cat "$folder/output"; rm -rf "$folder"' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Morvaine$' | head -n 1)
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" 270 400 click --repeat 30 --delay 100 1 key Escape

timeout 60 tail --pid="$game" -f /dev/null
wait "$game"
[[ ! -s $folder/output ]]
for file in SaveGame UserSettings Analitics; do
  python3 -m json.tool "$folder/Morvaine/$file.txt" >/dev/null
done
grep -q '"firstLaunchDone":true' "$folder/Morvaine/SaveGame.txt"
echo "The game ran in a real window."
