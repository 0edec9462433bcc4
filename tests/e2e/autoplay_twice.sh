#!/usr/bin/env bash
# Plays the seeded automatic run twice; passes when both exit 0 and print the same play summary.
# usage: autoplay_twice.sh GAME DATA_DIR SEED
set -u
game=$1 data=$2 seed=$3
run() {
    rm -rf "$data/$1"
    ASAN_OPTIONS=detect_leaks=0 "$game" --headless --autoplay --seed "$seed" --scene level1 --data-dir "$data/$1" 2>/dev/null |
        grep '^autoplay: chapter'
    return "${PIPESTATUS[0]}"
}
first=$(run a) || { echo "e2e: first run failed: $first"; exit 1; }
second=$(run b) || { echo "e2e: second run failed: $second"; exit 1; }
echo "$first"
echo "$second"
if [ -z "$first" ] || [ "$first" != "$second" ]; then echo "e2e: the two runs differ"; exit 1; fi
