#!/usr/bin/env bash
# How fast headless runs simulate, in simulated seconds per wall second, both ways a run is timed:
# - chapter 1 from the chapter scene (--scene level1): the automatic player's own figure, from the
#   hero's first step to the end screen;
# - the whole loop from the start screen: a new player against a local account service started
#   for it, through the tutorial level and the lobby into RUNS chapter runs and back; the game's
#   logic steps (30 a simulated second) over the wall time of the whole process, start-up included.
#   Sign-up and sign-in wait for the service's deliberately slow password hashing, which is no part
#   of the game's speed, so the service hashes with HASH_ITERATIONS rounds (default 1000, the least
#   it takes; its own default of 600,000 adds about a second of waiting).
# Each is taken ROUNDS times, alternately; prints every round, then the best and the median of each,
# and the whole loop's peak memory.
# usage: bench/autoplay/speed.sh [SEED [ROUNDS [RUNS]]]   (after scripts/build game account-service;
# GAME=path measures another build of the game)
set -euo pipefail
cd "$(dirname "$0")/../.."
seed=${1:-1} rounds=${2:-3} runs=${3:-1}
build=${BUILD_DIR:-build}
game=${GAME:-$build/app/game} service=$build/tools/account-service/account-service
work=$(mktemp -d)
. tests/e2e/service.sh
cleanup() {
  stop_service
  rm -rf "$work"
}
trap cleanup EXIT

chapter_rate() {
  "$game" --headless --autoplay --scene level1 --seed "$seed" >"$work/chapter.log" 2>&1
  sed -n 's/^autoplay: \([0-9.]*\) simulated seconds per wall second.*/\1/p' "$work/chapter.log" | head -n 1
}

loop_rate() {
  stop_service
  rm -rf "$work/loop"
  mkdir -p "$work/loop"
  start_service "$service" "$work/loop" --hash-iterations "${HASH_ITERATIONS:-1000}"
  /usr/bin/time -f "%e %M" -o "$work/time" "$game" --headless --autoplay --seed "$seed" --chapters "$runs" \
    --data-dir "$work/loop/game" --service "http://127.0.0.1:$port" >"$work/loop.log" 2>&1
  local steps
  steps=$(sed -n 's/^logic steps ran: //p' "$work/loop.log")
  read -r wall peak <"$work/time"
  awk -v s="$steps" -v w="$wall" -v p="$peak" 'BEGIN { printf "%.1f %d %.1f %.1f\n", s / 30 / w, s, w, p / 1024 }'
}

summary() {  # best and median of the numbers on stdin
  sort -g | awk '{ v[NR] = $1 } END { printf "best %.1f, median %.1f", v[NR], (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

: >"$work/chapter.rates"
: >"$work/loop.rates"
for round in $(seq "$rounds"); do
  chapter=$(chapter_rate)
  read -r loop steps wall peak < <(loop_rate)
  echo "bench: round $round: chapter 1 from the chapter scene $chapter; whole loop $loop ($steps logic steps in $wall s wall, peak $peak MB)"
  echo "$chapter" >>"$work/chapter.rates"
  echo "$loop" >>"$work/loop.rates"
  last_peak=$peak
done
grep '^autoplay: chapter' "$work/loop.log"
echo "bench: chapter 1 from the chapter scene: $(summary <"$work/chapter.rates") simulated seconds per wall second"
echo "bench: whole loop from the start screen: $(summary <"$work/loop.rates") simulated seconds per wall second"
echo "bench: peak memory of the last whole loop: $last_peak MB"
