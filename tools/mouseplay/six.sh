#!/bin/bash
# Plays the three dishes in Chinese and in English one after another on one display and
# prints each run's result lines. Usage: tools/mouseplay/six.sh DISPLAY OUTDIR [SEED]
display=${1:-:68}
out=${2:-/tmp/mouseplay-six}
seed=${3:-1}
here=$(dirname "$0")
mkdir -p "$out"
n=0
for lang in zh en; do
  for dish in 鱿鱼寿司 金枪鱼芒果青瓜卷寿司 拉面; do
    # Each run its own pauses and misses.
    n=$((n + 1))
    "$here/mouseplay.py" --display "$display" --dish "$dish" --lang "$lang" --seed $((seed + n)) \
      --out "$out/$dish-$lang" > "$out/$dish-$lang.out" 2>&1
    grep -A8 "RESULT" "$out/$dish-$lang/run.log"
  done
done
