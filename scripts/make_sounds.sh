#!/usr/bin/env bash
# $(decay ...) below expands to several sox arguments on purpose.
# shellcheck disable=SC2046
#
# Makes every sound the game plays and writes it into Resources/ as a small
# mono 22050 Hz MP3 (56 kbit/s CBR). Spoken praise and the cheering voices come
# from festival with its HTS voice (festvox-us-slt-hts), made warmer and brighter
# with sox; every effect and the background tune are synthesised with sox; lame
# encodes.
#
# Usage: scripts/make_sounds.sh [output folder]   (default: Resources/)
#
# Deterministic: sox runs in repeatable mode (-R) and every scattered event
# (crackles, seeds, claps, bubbles) comes from a fixed-seed generator, so the
# same tool versions give the same files.
#
# Looping sounds (pours the game loops, mixing, frying, oven, flame, machine,
# background tune) wrap sample-exactly: noise beds are cross-faded tail into
# head, tones have whole numbers of cycles, and the tune's tail is folded back
# onto its start. lame's gapless header lets the decoder drop the encoder delay.
set -euo pipefail

missing=()
for tool in sox lame text2wave awk; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if [ ${#missing[@]} -ne 0 ]; then
  echo "make_sounds.sh: missing tools: ${missing[*]}" >&2
  echo "  These are only needed to regenerate the sounds, not to build or play the game." >&2
  echo "  On Debian: apt-get install sox libsox-fmt-mp3 festival festvox-us-slt-hts lame" >&2
  exit 1
fi
if ! echo "(voice_cmu_us_slt_arctic_hts)" | festival --pipe >/dev/null 2>&1 ||
   echo "(voice_cmu_us_slt_arctic_hts)" | festival --pipe 2>&1 | grep -qi "error"; then
  echo "make_sounds.sh: festival cannot load its HTS voice." >&2
  echo "  On Debian: apt-get install festvox-us-slt-hts" >&2
  exit 1
fi
if ! sox -h 2>/dev/null | grep -A3 'AUDIO FILE FORMATS' | grep -qw mp3; then
  echo "make_sounds.sh: this sox cannot read MP3, so the results cannot be checked." >&2
  echo "  On Debian: apt-get install libsox-fmt-mp3" >&2
  exit 1
fi

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT="${1:-$ROOT/Resources}"
mkdir -p "$OUT"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT

SR=22050
KBPS=56

# ---------------------------------------------------------------- helpers --
# All intermediate files live in $TMP, are mono 22050 Hz 24-bit WAV and are
# named without spaces; only the final MP3 names carry the game's spellings.

# sx: sox in repeatable mode; any warning (clipping above all) is shown with
# the command that caused it, so a level that needs fixing is easy to find.
sx() {
  local err
  err=$(sox -R -V2 "$@" 2>&1) || { echo "sox $*: $err" >&2; return 1; }
  [ -z "$err" ] || echo "sox ${*##*/}: $err" >&2
}
calc() { awk "BEGIN { printf \"%.6f\", $* }"; }
samples() { awk -v t="$1" -v r=$SR 'BEGIN { printf "%d", t * r + 0.5 }'; }
hz() { awk -v m="$1" 'BEGIN { printf "%.3f", 440 * 2 ^ ((m - 69) / 12) }'; }

# gen OUT "SYNTH" effects... : synthesise from nothing with sox's synth
# arguments SYNTH, taken down 8 dB at once so the filters after it have room
# and never clip. CH=n gen ... makes n channels (one per wave) for a "remix -".
gen() {
  local out=$1 waves=$2; shift 2
  # shellcheck disable=SC2086 # the synth arguments are meant to split
  sx -r $SR -c "${CH:-1}" -n -b 24 "$TMP/$out" synth $waves vol 0.4 "$@"
}
# fx IN OUT effects... : run effects over a file.
fx() { local in=$1 out=$2; shift 2; sx "$TMP/$in" -b 24 "$TMP/$out" "$@"; }
# mix OUT IN... : sum the inputs, each scaled by 1/count so nothing clips
# (shorter ones end in silence). Levels are set per sound by finish.
mix() {
  local out=$1; shift
  if [ $# -eq 1 ]; then cp "$TMP/$1" "$TMP/$out"; return; fi
  local args=() f
  for f in "$@"; do args+=("$TMP/$f"); done
  sx -m "${args[@]}" -b 24 "$TMP/$out"
}
# layer OUT IN... : sum at unit gain, for sparse events (notes, beats) that
# seldom overlap; the caller keeps them quiet enough not to clip.
layer() {
  local out=$1; shift
  local args=() f
  for f in "$@"; do args+=(-v 1 "$TMP/$f"); done
  sx -m "${args[@]}" -b 24 "$TMP/$out"
}
# at IN SECONDS OUT : delay a sound by leading silence.
at() { fx "$1" "$3" pad "$2"; }
# seq_ OUT IN... : play the inputs one after another.
seq_() { local out=$1; shift; local args=() f; for f in "$@"; do args+=("$TMP/$f"); done; sx "${args[@]}" -b 24 "$TMP/$out"; }

# decay LENGTH T60 : synth arguments that multiply the input by an exponential
# decay falling 60 dB every T60 seconds (one period of sox's exp wave).
decay() {
  local p2; p2=$(calc "30 * $1 / $2")
  p2=$(awk -v p="$p2" 'BEGIN { printf "%.3f", (p > 100 ? 100 : p) }')
  echo "synth exp amod $(calc "1 / $1") 0 0 0 $p2"
}

# events SEED LENGTH RATE MINGAP VARIANTS MINGAIN MAXGAIN [SHAPE]
# Prints "start variant gain" lines: a fixed-seed (Park-Miller) scatter of
# events with on average RATE per second. SHAPE "fade" thins them out towards
# the end. Events never start closer than MINGAP apart.
events() {
  awk -v seed="$1" -v len="$2" -v rate="$3" -v gap="$4" -v nv="$5" \
      -v g0="$6" -v g1="$7" -v shape="${8:-flat}" '
    function rnd() { seed = (seed * 16807) % 2147483647; return seed / 2147483647 }
    BEGIN {
      for (i = 0; i < 8; i++) rnd()  # small seeds start with tiny numbers
      t = 0
      while (1) {
        u = rnd(); if (u < 1e-9) u = 1e-9
        d = -log(u) / rate; if (d < gap) d = gap
        if (shape == "fade") d = d * (1 + 3 * t / len)
        t += d
        if (t >= len) break
        v = int(rnd() * nv); if (v >= nv) v = nv - 1
        printf "%.4f %d %.3f\n", t, v, g0 + (g1 - g0) * rnd()
      }
    }'
}

# scatter OUT LENGTH PREFIX EVENT-LINES : lay the event sounds PREFIX<v>.wav
# end to end with silence between, at the listed times and gains; an event
# that would overrun LENGTH is dropped, so loops do not cut a sound in two.
scatter() {
  local out=$1 len=$2 prefix=$3 lines=$4
  local t v g k=0 pos=0 dur parts=()
  while read -r t v g; do
    [ -n "$t" ] || continue
    dur=$(sox --i -D "$TMP/$prefix$v.wav")
    awk -v a="$t" -v b="$pos" -v d="$dur" -v l="$len" 'BEGIN { exit !(a >= b && a + d < l) }' || continue
    fx "$prefix$v.wav" "scat_$k.wav" pad "$(calc "$t - $pos")" 0 vol "$g"
    parts+=("scat_$k.wav"); pos=$(calc "$t + $dur"); k=$((k + 1))
  done <<<"$lines"
  sx -r $SR -c 1 -n -b 24 "$TMP/scat_pad.wav" trim 0 "$(calc "$len - $pos + 0.01")"
  parts+=("scat_pad.wav")
  seq_ scat_all.wav "${parts[@]}"
  fx scat_all.wav "$out" trim 0 "$(samples "$len")s"  # exactly as long as the beds
}

# loopify IN OUT LENGTH XFADE TYPE : IN must last LENGTH+XFADE; the part past
# LENGTH is cross-faded into the start, so OUT wraps seamlessly (at half
# level, as mix scales). TYPE "q" (equal power) suits noise, "t" (linear)
# suits exactly repeating tones.
loopify() {
  local in=$1 out=$2 len=$3 x=$4 type=$5
  fx "$in" "lp_head.wav" trim 0 "$len" fade "$type" "$x" 0 0
  fx "$in" "lp_tail.wav" trim "$len" "$x" fade "$type" 0 "$x" "$x"
  mix "$out" lp_head.wav lp_tail.wav
}

# fold IN OUT LENGTH : add everything past LENGTH back onto the start (the
# ringing-out of the last notes continues into the loop's first bar).
fold() {
  fx "$1" "fd_head.wav" trim 0 "$3"
  fx "$1" "fd_tail.wav" trim "$3"
  mix "$2" fd_head.wav fd_tail.wav
}

# noise_loop OUT LENGTH noise-type effects... : seamless filtered noise bed.
noise_loop() {
  local out=$1 len=$2 type=$3; shift 3
  gen "nl_raw.wav" "$(calc "$len + 0.5") $type" "$@"
  loopify "nl_raw.wav" "$out" "$len" 0.5 q
}

# finish NAME IN PEAK_DB : normalise to a peak level and encode the MP3.
ALL=()
finish() {
  local name=$1 in=$2 peak=$3
  sx "$TMP/$in" -b 16 "$TMP/final.wav" gain -n "$peak"
  lame --quiet --noreplaygain -m m -b $KBPS --resample 22.05 "$TMP/final.wav" "$TMP/final.mp3"
  mv "$TMP/final.mp3" "$OUT/$name"
  ALL+=("$name")
}

# ---------------------------------------------------------------- praise ---
# A natural voice (festival's HTS voice), lifted three semitones and a touch
# quicker so it sounds bright and glad like a children's presenter, with a
# little warmth below and sparkle above. Silence at both ends is trimmed so the
# word follows the sparkle at once.
VOICE="(voice_cmu_us_slt_arctic_hts)"
# say OUT TEXT : the voice's raw take, 22050 Hz mono, trimmed.
say() {
  printf '%s\n' "$2" >"$TMP/say.txt"
  text2wave -eval "$VOICE" -o "$TMP/say_raw.wav" "$TMP/say.txt"
  sx "$TMP/say_raw.wav" -b 24 "$TMP/$1" rate $SR \
    silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
}
speak() {
  local name=$1 text=$2
  say speech.wav "$text"
  fx speech.wav speech2.wav vol 0.5 pitch 300 tempo -s 1.06 highpass 120 bass 2 220 equalizer 3200 1.2q 3 treble 2 6000
  fx speech2.wav speech3.wav fade q 0.005 0 0.03 pad 0.02 0.05
  finish "$name" speech3.wav -1
}
speak "amazing.mp3" "Amazing!"
speak "awesome.mp3" "Awesome!"
speak "beautiful.mp3" "Beautiful!"
speak "excellent.mp3" "Excellent!"
speak "fantastic.mp3" "Fantastic!"
speak "great.mp3" "Great!"
speak "perfect.mp3" "Perfect!"
speak "welldone.mp3" "Well done!"
speak "wonderful.mp3" "Wonderful!"
speak "you_are_very_telented.mp3" "You are very talented!"
speak "you_have_got_skills.mp3" "You have got skills!"
# One line for each dish, spoken in its finale.
speak "yummy_cake.mp3" "Yummy cake!"
speak "yummy_pizza.mp3" "Yummy pizza!"
speak "yummy_donuts.mp3" "Yummy donuts!"
speak "yummy_burger.mp3" "Yummy burger!"
speak "yummy_pancakes.mp3" "Yummy pancakes!"

# ---------------------------------------------------------- taps & panels --
# Common button tap: a short soft "tick" with a falling pitch.
gen tap_tone.wav "0.09 sine 1500:800" $(decay 0.09 0.05) fade q 0.002 0 0.01
gen tap_click.wav "0.015 pinknoise" highpass 2500 fade q 0.001 0 0.012 vol 0.25
mix tap.wav tap_tone.wav tap_click.wav
finish "tap button.mp3" tap.wav -3

# Tools sliding in or out: an airy whoosh whose band climbs.
gen wh_a0.wav "0.5 pinknoise" lowpass 300
fx wh_a0.wav wh_a.wav vol 0.5 synth 0.5 sine amod 450:1800 highpass 300 fade h 0.18 0 0.3
gen wh_b.wav "0.5 pinknoise" sinc 600-3000 fade h 0.25 0 0.22 vol 0.12
mix whoosh.wav wh_a.wav wh_b.wav
finish "Tool Entry & Exit 1.mp3" whoosh.wav -4

# Panels: a rounded "bloop" up as a panel comes in, down as it leaves.
blip() { # OUT FROM TO LENGTH
  gen "bl1_$1" "$4 sine $2:$3" $(decay "$4" "$(calc "$4 * 0.9")") fade q 0.004 0 0.03
  gen "bl2_$1" "$4 sine $(calc "$2 * 2"):$(calc "$3 * 2")" $(decay "$4" "$(calc "$4 * 0.5")") fade q 0.004 0 0.03 vol 0.2
  mix "$1" "bl1_$1" "bl2_$1"
}
blip panel_in.wav 380 1050 0.22
finish "Panel Entry.mp3" panel_in.wav -3
blip panel_out.wav 1050 380 0.22
finish "Panel Exit.mp3" panel_out.wav -3

# Pop-up opening: two quick bubbly pops, the second higher.
blip pop1.wav 260 1100 0.09
blip pop2.wav 360 1500 0.11
at pop2.wav 0.085 pop2d.wav
mix popup.wav pop1.wav pop2d.wav
finish "pop_up_open 2.mp3" popup.wav -3

# A piece dropped into place: a wooden "thock" with a bright tick on top.
gen pz_knock.wav "0.25 sine 430" $(decay 0.25 0.12) fade q 0.002 0 0.03
gen pz_wood.wav "0.25 sine 910" $(decay 0.25 0.06) fade q 0.001 0 0.03 vol 0.6
gen pz_click.wav "0.01 whitenoise" bandpass 3000 1.5q fade q 0.001 0 0.008 vol 0.5
gen pz_tick.wav "0.15 sine 1760" $(decay 0.15 0.1) fade q 0.003 0 0.02 vol 0.35
at pz_tick.wav 0.06 pz_tickd.wav
mix puzzle.wav pz_knock.wav pz_wood.wav pz_click.wav pz_tickd.wav
finish "Puzzle Put.mp3" puzzle.wav -3

# Rolling and squashing dough, marking an item done: a soft springy "boing".
gen boing_a.wav "0.45 sine 520:240" tremolo 17 45 $(decay 0.45 0.5) fade q 0.005 0 0.08
gen boing_b.wav "0.45 sine 1040:480" tremolo 17 45 $(decay 0.45 0.25) fade q 0.005 0 0.08 vol 0.15
mix boing.wav boing_a.wav boing_b.wav
finish "reset_sfx.mp3" boing.wav -3

# Supermarket scanner: one clean checkout beep.
gen scan_sq.wav "0.16 square 1850" lowpass 3500 vol 0.3
gen scan_si.wav "0.16 sine 1850"
mix scan.wav scan_sq.wav scan_si.wav
fx scan.wav scan2.wav fade q 0.006 0 0.025 pad 0 0.02
finish "ScaneSFX.mp3" scan2.wav -4

# --------------------------------------------------------------- drops -----
# A water drop: a short rising "plip".
drop() { # OUT FROM TO GAIN
  gen "dr1_$1" "0.16 sine $2:$3" $(decay 0.16 0.09) fade q 0.002 0 0.03
  gen "dr2_$1" "0.03 sine $(calc "$2 * 0.5")" fade q 0.002 0 0.02 vol 0.3
  mix "dr_$1" "dr1_$1" "dr2_$1"
  fx "dr_$1" "$1" vol "$4"
}
drop drop.wav 520 1500 1
fx drop.wav drop2.wav pad 0 0.08
finish "SCV_Drop.mp3" drop2.wav -3

# Pipette dripping (the game loops it): four drops of slightly different
# size in a 2 s loop, none crossing the loop point.
drop pdrop0.wav 600 1650 1
drop pdrop1.wav 520 1450 0.8
drop pdrop2.wav 680 1800 0.9
drop pdrop3.wav 560 1550 0.7
scatter pipette.wav 2.0 pdrop "0.05 0 1
0.55 1 1
1.00 2 1
1.50 3 1"
finish "pipette_drop.mp3" pipette.wav -3

# ---------------------------------------------------------------- knives ---
chop() { # OUT
  gen ch_blade.wav "0.03 whitenoise" sinc 1800-6000 fade q 0.001 0 0.025 vol 0.6
  gen ch_thump.wav "0.25 sine 150:110" $(decay 0.25 0.12) fade q 0.002 0 0.04
  gen ch_board.wav "0.25 sine 640" $(decay 0.25 0.05) fade q 0.001 0 0.04 vol 0.5
  mix "$1" ch_blade.wav ch_thump.wav ch_board.wav
}
chop chop.wav
finish "Knief.mp3" chop.wav -3
# A slice: a quick swish of the blade, then the chop on the board.
gen sl_swish.wav "0.16 whitenoise" sinc 2500-7000 fade h 0.12 0 0.04 vol 0.4
at chop.wav 0.13 chopd.wav
mix slice.wav sl_swish.wav chopd.wav
finish "knife.mp3" slice.wav -3

# ------------------------------------------------------------------ eggs ---
# Shell cracking (a few crisp clicks) and the egg dropping out (a soft plop).
egg() { # OUT SEED
  local v len
  for v in 0 1 2; do
    len=$(calc "0.015 + $v * 0.005")
    gen "eggc$v.wav" "$len whitenoise" sinc "$((1500 + v * 700))-7000" \
      $(decay "$len" 0.008) fade q 0.0005 0 0.004
  done
  scatter egg_cracks.wav 0.16 eggc "$(events "$2" 0.15 45 0.012 3 0.5 1)"
  gen egg_tok.wav "0.05 sine 950" $(decay 0.05 0.03) fade q 0.001 0 0.01 vol 0.6
  mix egg_crack.wav egg_cracks.wav egg_tok.wav
  gen egg_plop.wav "0.2 sine 320:140" $(decay 0.2 0.15) fade q 0.01 0 0.05 vol 0.7
  gen egg_splat.wav "0.2 pinknoise" lowpass 900 $(decay 0.2 0.1) fade q 0.01 0 0.05 vol 0.5
  mix egg_drop.wav egg_plop.wav egg_splat.wav
  at egg_drop.wav 0.2 egg_dropd.wav
  mix "$1" egg_crack.wav egg_dropd.wav
  fx "$1" "$1.tmp.wav" pad 0 0.05; mv "$TMP/$1.tmp.wav" "$TMP/$1"
}
egg egg1.wav 11
finish "EggCrackSFX.mp3" egg1.wav -3
egg egg2.wav 29
finish "SCV_egg_crack.mp3" egg2.wav -3

# ------------------------------------------------------------------- oven --
# Oven door: a light creak, then the door settles with a soft clunk.
gen dr_creak.wav "0.28 sawtooth 190:250" lowpass 1600 tremolo 28 70 fade h 0.08 0 0.1 vol 0.25
gen dr_clunk.wav "0.3 sine 95:80" $(decay 0.3 0.2) fade q 0.003 0 0.05
gen dr_knock.wav "0.05 pinknoise" lowpass 900 fade q 0.001 0 0.04 vol 0.6
mix dr_thud.wav dr_clunk.wav dr_knock.wav
at dr_thud.wav 0.26 dr_thudd.wav
mix door.wav dr_creak.wav dr_thudd.wav
finish "p10_door_open.mp3" door.wav -3

# Oven running (the game loops it): a low warm hum with a soft fan.
CH=3 gen ov_hum.wav "3.5 sine 100 sine 200 sine 300" remix - vol 0.5
loopify ov_hum.wav ov_huml.wav 3 0.5 t
noise_loop ov_fan.wav 3 pinknoise lowpass 1000 highpass 150 vol 0.3
mix ov_mix.wav ov_huml.wav ov_fan.wav
fx ov_mix.wav oven.wav tremolo 2 10
finish "Ovan.mp3" oven.wav -6

# Oven finished: a bright kitchen-timer "ding".
bell() { # OUT HZ LENGTH T60
  gen "be1_$1" "$3 sine $2" $(decay "$3" "$4") fade q 0.002 0 0.05
  gen "be2_$1" "$3 sine $(calc "$2 * 2.0")" $(decay "$3" "$(calc "$4 * 0.5")") fade q 0.002 0 0.05 vol 0.35
  gen "be3_$1" "$3 sine $(calc "$2 * 2.76")" $(decay "$3" "$(calc "$4 * 0.25")") fade q 0.002 0 0.05 vol 0.2
  mix "$1" "be1_$1" "be2_$1" "be3_$1"
}
bell ding.wav 1318.5 1.3 1.1
finish "ovenend.mp3" ding.wav -3

# ----------------------------------------------------------------- flame ---
# Igniter ticks, then the gas catches with a soft "whoomp".
gen ig_tick0.wav "0.03 whitenoise" highpass 2500 $(decay 0.03 0.01) fade q 0.0005 0 0.01
gen ig_tone.wav "0.03 sine 3100" $(decay 0.03 0.015) vol 0.4
mix ig_tick.wav ig_tick0.wav ig_tone.wav
at ig_tick.wav 0.12 ig_t2.wav
at ig_tick.wav 0.24 ig_t3.wav
gen ig_whoomp.wav "0.6 brownnoise" lowpass 800 fade h 0.06 0 0.5 vol 0.8
gen ig_low.wav "0.6 sine 70:95" fade h 0.08 0 0.5 vol 0.4
mix ig_flame.wav ig_whoomp.wav ig_low.wav
at ig_flame.wav 0.32 ig_flamed.wav
mix ignite.wav ig_tick.wav ig_t2.wav ig_t3.wav ig_flamed.wav
finish "fire_just_before_lights.mp3" ignite.wav -3

# Crackle variants shared by the flame and the frying pan.
for v in 0 1 2 3; do
  len=$(calc "0.010 + $v * 0.003")
  gen "crk$v.wav" "$len whitenoise" sinc "$((1500 + v * 900))-9000" \
    $(decay "$len" "0.00$((v + 4))") fade q 0.0003 0 0.003
done

# Burning stove (the game loops it): a steady gas roar with a few crackles.
noise_loop fl_roar.wav 3 brownnoise lowpass 500 highpass 60
noise_loop fl_hiss.wav 3 pinknoise sinc 1000-3500 vol 0.12
scatter fl_crk.wav 3 crk "$(events 7 3 9 0.03 4 0.08 0.25)"
mix flame.wav fl_roar.wav fl_hiss.wav fl_crk.wav
finish "fire_on.mp3" flame.wav -4

# Frying (the game loops it): a bright sizzle bed full of little pops.
noise_loop fr_sizzle.wav 3 whitenoise highpass 3500 lowpass 9000 vol 0.25
noise_loop fr_body.wav 3 pinknoise sinc 1200-4000 vol 0.12
fx fr_sizzle.wav fr_sizzlem.wav tremolo 1 25
scatter fr_crk.wav 3 crk "$(events 3 3 45 0.012 4 0.15 0.7)"
mix fry.wav fr_sizzlem.wav fr_body.wav fr_crk.wav
finish "SCV_fry.mp3" fry.wav -3

# --------------------------------------------------------------- mixing ----
# Stirring in a bowl (the game loops it): a whoosh that swells every 0.6 s,
# in time with the spoon going to and fro; five swells make the 3 s loop.
noise_loop mx_swish.wav 3 pinknoise sinc 300-2500
noise_loop mx_wet.wav 3 brownnoise lowpass 600 highpass 80 vol 0.6
mix mx_bed.wav mx_swish.wav mx_wet.wav
fx mx_bed.wav mixing.wav tremolo 1.666667 85
finish "SCV_Mixing.mp3" mixing.wav -4

# One stir of the dough (repeated every 0.8 s while the finger stirs).
gen st_a.wav "0.4 pinknoise" sinc 300-2200 fade h 0.18 0 0.22
gen st_b.wav "0.4 pinknoise" sinc 250-1800 fade h 0.18 0 0.22 vol 0.8
at st_b.wav 0.38 st_bd.wav
mix stir.wav st_a.wav st_bd.wav
finish "mix.mp3" stir.wav -5

# Mixing a fried mix, one long stir (3.5 s, played every 3.63 s).
gen nm_swish.wav "3.5 pinknoise" sinc 300-2200
gen nm_wet.wav "3.5 brownnoise" lowpass 500 highpass 80 vol 0.7
mix nm_bed.wav nm_swish.wav nm_wet.wav
fx nm_bed.wav newmix.wav tremolo 2 80 fade h 0.3 0 0.6
finish "NewMixSFX.mp3" newmix.wav -4

# ---------------------------------------------------------------- pours ----
# Bubbles for the liquid pours: short rising sine chirps.
for v in 0 1 2 3; do
  f0=$((260 + v * 110))
  gen "bub$v.wav" "0.05 sine $f0:$((f0 * 3))" $(decay 0.05 0.04) fade q 0.002 0 0.01
done

# pour_liquid OUT LENGTH SEED LOWHZ HIGHHZ BUBBLES_PER_S : a one-shot pour
# with a soft start and a gentle end.
pour_liquid() {
  gen pl_stream.wav "$2 pinknoise" sinc "$4-$5" tremolo 3.3 20 vol 0.4
  gen pl_low.wav "$2 brownnoise" lowpass "$4" highpass 60 vol 0.5
  scatter pl_bub.wav "$2" bub "$(events "$3" "$2" "$6" 0.03 4 0.5 1)"
  mix pl_mix.wav pl_stream.wav pl_low.wav pl_bub.wav
  fx pl_mix.wav "$1" fade h 0.2 0 0.6
}
pour_liquid water.wav 3 5 350 2800 14
finish "add_water.mp3" water.wav -4
pour_liquid juice.wav 2.6 17 220 1600 7
finish "SCV_juice-pouring.mp3" juice.wav -4
# Pouring into the whisked bowl: a short liquid swirl (played at most once a second).
pour_liquid swirl.wav 0.9 23 300 2000 10
finish "pour.mp3" swirl.wav -5

# Dry powder pouring: a soft hiss that rises and falls gently.
gen fp_hiss.wav "3 pinknoise" highpass 1500 lowpass 7000 tremolo 2.5 25
gen fp_body.wav "3 pinknoise" sinc 400-1500 vol 0.35
mix fp_mix.wav fp_hiss.wav fp_body.wav
fx fp_mix.wav flour.wav fade h 0.25 0 0.7
finish "flour pour.mp3" flour.wav -5
# The cake kitchen's pours are stopped after 5/3 s: this one has faded out by then.
gen sf_hiss.wav "1.6 pinknoise" highpass 1200 lowpass 6000 tremolo 3 25
gen sf_body.wav "1.6 pinknoise" sinc 300-1200 vol 0.45
mix sf_mix.wav sf_hiss.wav sf_body.wav
fx sf_mix.wav sflour.wav fade h 0.15 0 0.45
finish "SCV_flour pour.mp3" sflour.wav -5

# Flour and salt poured from a shaker (the game loops it): five shakes of
# 0.6 s in a 3 s loop.
noise_loop fl_hiss2.wav 3 pinknoise highpass 1500 lowpass 7000
noise_loop fl_body2.wav 3 pinknoise sinc 400-1500 vol 0.35
mix fl_mix2.wav fl_hiss2.wav fl_body2.wav
fx fl_mix2.wav flourloop.wav tremolo 1.666667 40
finish "flourPouring.mp3" flourloop.wav -5

# Seeds poured into a bowl: a patter of tiny ticks that thins out.
for v in 0 1 2 3; do
  gen "sd$v.wav" "0.02 sine $((2300 + v * 600))" $(decay 0.02 0.012) fade q 0.0005 0 0.005
  gen "sdn$v.wav" "0.02 whitenoise" sinc "$((2000 + v * 500))-8000" $(decay 0.02 0.006) vol 0.6
  mix "seed$v.wav" "sd$v.wav" "sdn$v.wav"
done
scatter seeds_t.wav 1.5 seed "$(events 41 1.5 60 0.006 4 0.2 1 fade)"
gen seeds_hiss.wav "1.5 pinknoise" highpass 3000 fade h 0.05 0 1.2 vol 0.05
mix seeds.wav seeds_t.wav seeds_hiss.wav
finish "pour_seeds.mp3" seeds.wav -3

# ------------------------------------------------------------- machines ----
# Candy-floss machine (the game loops it): a motor hum and a spinning whirr.
gen cf_motor.wav "3.5 sawtooth 110" lowpass 900 vol 0.35
loopify cf_motor.wav cf_motorl.wav 3 0.5 t
gen cf_whine.wav "3 sine 880" vol 0.06
noise_loop cf_whirr.wav 3 pinknoise sinc 700-2600 vol 0.5
fx cf_whirr.wav cf_whirrm.wav tremolo 12 60
mix candy.wav cf_motorl.wav cf_whine.wav cf_whirrm.wav
finish "candy_floss_machine.mp3" candy.wav -5

# -------------------------------------------------------------- rewards ----
# chime OUT HZ LENGTH GAIN : a small glassy bell note.
chime() {
  gen "cm1_$1" "$3 sine $2" $(decay "$3" "$(calc "$3 * 0.6")") fade q 0.002 0 0.03
  gen "cm2_$1" "$3 sine $(calc "$2 * 3")" $(decay "$3" "$(calc "$3 * 0.25")") fade q 0.002 0 0.03 vol 0.25
  mix "cm_$1" "cm1_$1" "cm2_$1"
  fx "cm_$1" "$1" vol "$4"
}
# Sparkles: tiny high tinkles for the bursts.
for v in 0 1 2 3; do
  chime "tw$v.wav" "$((3100 + v * 650))" 0.12 1
done

# Step burst: a quick rising sparkle arpeggio with a glitter of tinkles.
notes=(84 88 91 96) # C6 E6 G6 C7
parts=()
for i in 0 1 2 3; do
  chime "tp_n$i.wav" "$(hz "${notes[$i]}")" 0.6 1
  at "tp_n$i.wav" "$(calc "$i * 0.07")" "tp_d$i.wav"
  parts+=("tp_d$i.wav")
done
scatter tp_glit.wav 0.8 tw "$(events 13 0.8 25 0.02 4 0.15 0.4)"
mix tp_mix.wav "${parts[@]}" tp_glit.wav
fx tp_mix.wav tp_rev.wav pad 0 0.3 reverb 30 50 40
fx tp_rev.wav sparkle.wav trim 0 0.95 fade q 0 0 0.15
finish "tool_particle.mp3" sparkle.wav -3

# brass OUT MIDI LENGTH : a soft brassy note.
brass() {
  local f; f=$(hz "$2")
  CH=2 gen "$1" "$3 sawtooth $f sawtooth $(calc "$f * 1.003")" \
    remix - lowpass 2400 lowpass 3200 fade h 0.02 0 "$(calc "$3 * 0.4")"
}
# Finale: a rising fanfare that lands on a bright held chord.
parts=()
steps=(67 72 76) # G4 C5 E5
for i in 0 1 2; do
  brass "ef_n$i.wav" "${steps[$i]}" 0.2
  at "ef_n$i.wav" "$(calc "$i * 0.13")" "ef_d$i.wav"
  parts+=("ef_d$i.wav")
done
for m in 72 76 79 84; do # C5 E5 G5 C6
  brass "ef_c$m.wav" "$m" 1.0
  at "ef_c$m.wav" 0.4 "ef_cd$m.wav"
  parts+=("ef_cd$m.wav")
done
scatter ef_glit.wav 1.4 tw "$(events 19 1.4 18 0.03 4 0.1 0.3)"
at ef_glit.wav 0.35 ef_glitd.wav
mix ef_mix.wav "${parts[@]}" ef_glitd.wav
fx ef_mix.wav ef_rev.wav pad 0 0.3 reverb 35 50 50
fx ef_rev.wav fanfare.wav trim 0 1.5 fade q 0.005 0 0.2
finish "ending particle.mp3" fanfare.wav -2

# Cheer: children's "yay" and "hooray" over clapping.
# Four voices from the one natural voice, each lifted to its own child-like
# pitch and started a little apart, so they sound like a small crowd.
cheer_voice() { # OUT CENTS WORD DELAY
  say cv_raw.wav "$3"
  fx cv_raw.wav cv_pitched.wav pitch "$2" highpass 150
  at cv_pitched.wav "$4" "$1"
}
cheer_voice cv1.wav 700 "Yaaay!" 0
cheer_voice cv2.wav 900 "Yay!" 0.06
cheer_voice cv3.wav 500 "Hooray!" 0.12
cheer_voice cv4.wav 1100 "Yay!" 0.03
mix cv_all.wav cv1.wav cv2.wav cv3.wav cv4.wav
for v in 0 1 2; do
  gen "clap$v.wav" "0.06 whitenoise" sinc "$((800 + v * 300))-$((2600 + v * 500))" \
    $(decay 0.06 0.035) fade q 0.001 0 0.01
done
scatter claps.wav 1.5 clap "$(events 31 1.5 24 0.02 3 0.4 0.9)"
mix cheer_mix.wav cv_all.wav claps.wav
fx cheer_mix.wav cheer_rev.wav pad 0 0.3 reverb 25 50 40
fx cheer_rev.wav cheer.wav trim 0 1.5 fade q 0.01 0 0.3
finish "cheer sound.mp3" cheer.wav -2

# ------------------------------------------------------------ background ---
# A calm, cheerful 24 s tune at 120 beats a minute: twelve bars of a
# music-box melody over a soft chord pad, a plucked bass and a light shaker.
# The tail past 24 s is folded back onto the start, so the loop has no seam.
BEAT=0.5; BAR=2; BARS=12; LEN=$((BAR * BARS)); TAIL=2
chords=("60 64 67" "57 60 64" "53 57 60" "55 59 62"
        "60 64 67" "57 60 64" "53 57 60" "55 59 62"
        "53 57 60" "55 59 62" "60 64 67" "55 59 65")
# Melody as "midi eighths" pairs per bar (0 = rest); eight eighths a bar.
melody=("76 2 79 2 84 2 79 2" "81 2 79 2 76 2 72 2" "77 2 81 2 79 2 77 2" "74 2 76 2 74 4"
        "76 2 79 2 84 2 86 2" "88 2 84 2 81 4" "77 2 81 2 84 2 81 2" "79 6 0 2"
        "81 2 79 2 77 2 81 2" "79 2 77 2 76 2 74 2" "76 2 79 2 84 4" "83 2 81 2 79 2 74 2")

mel_parts=(); chord_parts=(); bass_parts=(); shaker_parts=()
gen shaker.wav "0.05 whitenoise" highpass 5000 $(decay 0.05 0.03) fade q 0.002 0 0.01
n=0
for ((b = 0; b < BARS; b++)); do
  bar_t=$(calc "$b * $BAR")
  # Melody notes.
  read -r -a mel <<<"${melody[$b]}"
  pos=0
  for ((i = 0; i < ${#mel[@]}; i += 2)); do
    m=${mel[$i]}; len8=${mel[$((i + 1))]}
    if [ "$m" != 0 ]; then
      f=$(hz "$m")
      gen bg_m1.wav "1.2 sine $f" $(decay 1.2 0.9) fade q 0.004 0 0.1
      gen bg_m2.wav "1.2 sine $(calc "$f * 2")" $(decay 1.2 0.35) fade q 0.004 0 0.1 vol 0.25
      gen bg_m3.wav "1.2 sine $(calc "$f * 4")" $(decay 1.2 0.12) fade q 0.002 0 0.1 vol 0.08
      mix bg_note.wav bg_m1.wav bg_m2.wav bg_m3.wav
      at bg_note.wav "$(calc "$bar_t + $pos * $BEAT / 2")" "bg_mel$n.wav"
      mel_parts+=("bg_mel$n.wav"); n=$((n + 1))
    fi
    pos=$((pos + len8))
  done
  # Chord pad for the whole bar, swelling in and out softly.
  read -r -a ch <<<"${chords[$b]}"
  CH=3 gen "bg_ch$b.wav" \
    "$BAR triangle $(hz "${ch[0]}") triangle $(hz "${ch[1]}") triangle $(hz "${ch[2]}")" remix - lowpass 1400 fade h 0.25 0 0.45
  chord_parts+=("bg_ch$b.wav")
  # Bass on beats one and three.
  root=$((ch[0] - 12))
  for beat in 0 2; do
    CH=2 gen bg_b.wav "0.9 sine $(hz "$root") sine $(calc "$(hz "$root") * 2")" remix - \
      $(decay 0.9 0.7) fade q 0.005 0 0.1
    at bg_b.wav "$(calc "$bar_t + $beat * $BEAT")" "bg_bass$b$beat.wav"
    bass_parts+=("bg_bass$b$beat.wav")
  done
  # Shaker on the off-beats.
  for beat in 0 1 2 3; do
    at shaker.wav "$(calc "$bar_t + ($beat + 0.5) * $BEAT")" "bg_sh$b$beat.wav"
    shaker_parts+=("bg_sh$b$beat.wav")
  done
done
layer bg_melody.wav "${mel_parts[@]}"
seq_ bg_chords.wav "${chord_parts[@]}"
layer bg_bass.wav "${bass_parts[@]}"
layer bg_shaker.wav "${shaker_parts[@]}"
fx bg_chords.wav bg_chordsv.wav vol 0.2
fx bg_bass.wav bg_bassv.wav vol 0.35
fx bg_shaker.wav bg_shakerv.wav vol 0.15
mix bg_all.wav bg_melody.wav bg_chordsv.wav bg_bassv.wav bg_shakerv.wav
fx bg_all.wav bg_rev.wav pad 0 "$TAIL" reverb 30 50 60
fx bg_rev.wav bg_long.wav trim 0 "$((LEN + TAIL))"
fold bg_long.wav bg_loop.wav "$LEN"
finish "Cooking_BG.mp3" bg_loop.wav -9

# ----------------------------------------------------------------- check ---
# Every file must be real MPEG audio at 22050 Hz mono with some sound in it.
total=0; bad=0
printf '%-34s %8s %8s\n' "file" "seconds" "bytes"
for name in "${ALL[@]}"; do
  f="$OUT/$name"
  type=$(sox --i -t "$f" 2>/dev/null || true)
  rate=$(sox --i -r "$f" 2>/dev/null || true)
  chans=$(sox --i -c "$f" 2>/dev/null || true)
  secs=$(sox --i -D "$f" 2>/dev/null || echo 0)
  bytes=$(wc -c <"$f")
  total=$((total + bytes))
  printf '%-34s %8.2f %8d\n' "$name" "$secs" "$bytes"
  if [ "$type" != mp3 ] || [ "$rate" != $SR ] || [ "$chans" != 1 ] ||
     ! awk -v s="$secs" 'BEGIN { exit !(s > 0.05) }'; then
    echo "  BAD: type=$type rate=$rate channels=$chans" >&2; bad=$((bad + 1))
  fi
done
echo "${#ALL[@]} files, $total bytes in all"
[ "$bad" -eq 0 ] || { echo "make_sounds.sh: $bad files failed the check" >&2; exit 1; }
