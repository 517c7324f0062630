#!/usr/bin/env bash
# The toddler's long run: whole games, each from the title screen, each with its own seed, with
# a small child attacking every stage the autoplay reaches (docs/monkey.md), until the children
# together have sent EVENTS events. Runs JOBS games at a time. Prints every game's line and, at
# the end, the events per stage over all games; a game that breaks a rule, crashes or gets
# stuck keeps its script (replay command printed) and makes the run fail.
#
#   scripts/toddler_run.sh [EXE] [EVENTS] [EVENTS_PER_STAGE] [JOBS] [FIRST_SEED]
#   scripts/toddler_run.sh build/release/app/cooking 1000000 100 6 1
set -uo pipefail
exe=${1:-build/release/app/cooking}
target=${2:-1000000}
perStage=${3:-100}
jobs=${4:-6}
seed=${5:-1}
out=$(mktemp -d "${TMPDIR:-/tmp}/toddler-run.XXXXXX")
echo "toddler run: $exe, $target events, $perStage per stage, $jobs at a time; files in $out"

total=0
failed=0
running=0
finish_one() {
  wait -n
  running=$((running - 1))
}
game() {
  local s=$1 dir="$out/seed-$1"
  mkdir -p "$dir"
  "$exe" --headless --seed "$s" --data "$dir/data" --autoplay --toddler "$s" --toddler-events "$perStage" \
    --record "$dir/script.txt" >"$dir/out.txt" 2>"$dir/err.txt"
  echo $? >"$dir/code"
}
while [ "$total" -lt "$target" ]; do
  # Start games until JOBS run; count the events of those that ended.
  while [ "$running" -lt "$jobs" ]; do
    game "$seed" &
    running=$((running + 1))
    seed=$((seed + 1))
  done
  finish_one
  total=0
  for f in "$out"/seed-*/out.txt; do
    n=$(sed -n 's/^toddler: seed [0-9]*, \([0-9]*\) events.*/\1/p' "$f" | head -1)
    total=$((total + ${n:-0}))
  done
done
wait

for dir in "$out"/seed-*; do
  s=${dir##*-}
  code=$(cat "$dir/code" 2>/dev/null || echo "?")
  line=$(grep -m1 '^toddler: seed' "$dir/out.txt")
  if [ "$code" != 0 ]; then
    failed=$((failed + 1))
    echo "FAILED seed $s (exit $code): $(grep -m1 -E 'autoplay:|SUMMARY|runtime error' "$dir/err.txt" "$dir/out.txt")"
    echo "  replay: $exe --headless --seed $s --data \"\$(mktemp -d)\" --script $dir/script.txt"
  else
    echo "seed $s: ${line#toddler: seed $s, }; $(grep -m1 'lost its way' "$dir/out.txt" | sed 's/^toddler: the autoplay //')"
    rm -rf "$dir/data" "$dir/script.txt"
  fi
done
echo "events per stage over all games:"
cat "$out"/seed-*/out.txt | sed -n 's/^toddler:   \([A-Za-z_]*\( [0-9]*\)\?\( panel\)\?\): \([0-9]*\)$/\1\t\4/p' |
  awk -F'\t' '{n[$1]+=$2; v[$1]++} END {for (k in n) printf "  %-22s %8d events in %5d visits\n", k, n[k], v[k]}' | sort
echo "where the autoplay lost its way (and played the level again):"
cat "$out"/seed-*/out.txt | sed -n 's/^toddler:   stuck on /  /p' | sort | uniq -c | sort -rn
games=$(ls -d "$out"/seed-* | wc -l)
echo "toddler run: $games games, $total events, $failed failed"
[ "$failed" -eq 0 ]
