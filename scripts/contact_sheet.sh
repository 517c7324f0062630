#!/usr/bin/env bash
# Makes the contact sheet of the game's screens in docs/screens/: the autoplay plays every level
# that can be played (--screens keeps the first picture of every screen and kitchen stage it
# reaches), in landscape; the title, level select and supermarket also in portrait; and the
# screens children's devices have (a 20:9 phone, a 4:3 tablet, a portrait phone), where the
# game keeps its proportions and the margins show the scene's background.
#
#   scripts/contact_sheet.sh [EXECUTABLE] [LEVEL RUNS...]   (default build/release/app/cooking 1-5)
#
# Needs the picture art built (cmake --build --preset release) and rsvg-convert for the sheets.
set -euo pipefail
cd "$(dirname "$0")/.."
exe=${1:-build/release/app/cooking}
shift || true
runs=("$@")
[ ${#runs[@]} -eq 0 ] && runs=(1-5)
out=docs/screens
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for run in "${runs[@]}"; do
  "$exe" --headless --seed 11 --data "$work/data-$run" --autoplay --levels "$run" --screens "$work/land-$run" >/dev/null
done
"$exe" --headless --seed 11 --size 768x1400 --data "$work/data-portrait-play" --autoplay --levels 1 --screens "$work/portrait" >/dev/null

# The title screen once everything has arrived, and the level select, by script in both
# orientations (the autoplay leaves the title at once).
for o in landscape:1400x768 portrait:768x1400; do
  printf 'wait 3.5\nshot %s\ntap 654 196\nwait 2.5\nshot %s\n' "$work/title_${o%%:*}.png" "$work/levels_${o%%:*}.png" |
    "$exe" --headless --seed 11 --size "${o#*:}" --data "$work/data-${o%%:*}" --script - >/dev/null
done
cp "$work/title_landscape.png" "$work/title_portrait.png" "$out/"

# Landscape: each kitchen stage as it starts and 5 s later, one loading screen, and the first
# supermarket visit at every 5 s (its checkout comes later in the same scene).
landscape=("$work/title_landscape.png" "$work/levels_landscape.png")
first_shop=""
for run in "${runs[@]}"; do
  # Each scene's first picture before its later ones (NN-Screen.png, NN-Screen-2.png, ...).
  for f in $(printf '%s\n' "$work/land-$run"/*.png | sed 's/\.png$/-0.png/' | sort -V | sed 's/-0\.png$/.png/'); do
    name=$(basename "$f" .png)
    case "$name" in
      *MainScreen*|*Level_Screen*) ;;
      *ShopingView*)
        scene=${name%%-*}
        [ -z "$first_shop" ] && first_shop="$run-$scene"
        [ "$first_shop" = "$run-$scene" ] && landscape+=("$f") ;;
      *LoadingScreen*-*) ;;
      *-2) landscape+=("$f") ;;  # 5 s into a stage: the tools are out, the work has begun
      *-[0-9]|*-[0-9][0-9]) ;;
      *LoadingScreen*) [ -z "${loading_kept:-}" ] && landscape+=("$f") && loading_kept=1 ;;
      *) landscape+=("$f") ;;
    esac
  done
done
# Portrait: the title, the level select and the supermarket.
portrait=("$work/title_portrait.png" "$work/levels_portrait.png")
for f in "$work/portrait"/*ShopingView*.png; do portrait+=("$f"); done
# Devices: the title, the level select, the supermarket, the sweet cake kitchen's first stage
# and its decorating panel on each.
devices=()
for o in phone:2340x1080 tablet:2048x1536 portrait-phone:1080x1920; do
  d=${o%%:*} size=${o#*:}
  printf 'wait 3.5\nshot %s\ntap 654 196\nwait 2.5\nshot %s\n' "$work/$d-title.png" "$work/$d-levels.png" |
    "$exe" --headless --seed 11 --size "$size" --data "$work/data-$d" --script - >/dev/null
  "$exe" --headless --seed 11 --size "$size" --data "$work/data-$d-play" --autoplay --levels 1 --screens "$work/$d" >/dev/null
  devices+=("$work/$d-title.png" "$work/$d-levels.png")
  shop=$(ls "$work/$d"/*ShopingView*.png | sort -V | head -1)
  kitchen=$(ls "$work/$d"/*SweetCakeView*.png | sort -V | grep -v -- '-[0-9]*\.png$' | head -1)
  decorating=$(ls "$work/$d"/*SweetCakeView*-2.png | sort -V | tail -1)
  for f in "$shop" "$kitchen" "$decorating"; do [ -n "$f" ] && cp "$f" "$work/$d-$(basename "$f")" && devices+=("$work/$d-$(basename "$f")"); done
done

node scripts/art/montage.mjs "$out/contact_landscape.png" 5 320 "${landscape[@]}"
node scripts/art/montage.mjs "$out/contact_devices.png" 5 320 "${devices[@]}"
node scripts/art/montage.mjs "$out/contact_portrait.png" 4 240 "${portrait[@]}"
echo "contact sheets: $out/contact_landscape.png (${#landscape[@]} screens), $out/contact_portrait.png (${#portrait[@]})," \
  "$out/contact_devices.png (${#devices[@]})"
