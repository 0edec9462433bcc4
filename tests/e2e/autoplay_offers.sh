#!/usr/bin/env bash
# The hermit's visits in chapter runs: a few seeded automatic runs of chapter 1 between them meet
# the hermit's offer, the prize wheel and the buff wheel it hands over to, and their summaries name
# each one. Which offer a visit brings is the hermit's pick, so no single seed is asked for all.
# Every run that reaches the third map is asked by the way home whether to leave, and stays.
# usage: autoplay_offers.sh GAME DATA_DIR
set -u
game=$1 data=$2
lines=""
asked_runs=0
for seed in 1 2 3; do
    rm -rf "$data/$seed"
    mkdir -p "$data"
    ASAN_OPTIONS=detect_leaks=0 "$game" --headless --autoplay --seed "$seed" --scene level1 --data-dir "$data/$seed" \
        >"$data/$seed.log" 2>&1 || { echo "e2e: seed $seed: the game exited non-zero"; exit 1; }
    line=$(grep '^autoplay: chapter' "$data/$seed.log")
    if grep -q '^map started: normal1_map03' "$data/$seed.log"; then
        asked=$(grep -c '^autoplay: pressed ReturnStayButton' "$data/$seed.log")
        [ "$asked" -eq 1 ] || { echo "e2e: seed $seed: the way home asked $asked times on the way, not once"; exit 1; }
        asked_runs=$((asked_runs + 1))
    fi
    echo "$line"
    lines+="$line"$'\n'
done
for offer in hermit "prize wheel" "buff wheel"; do
    grep -qE "; offers .*$offer [1-9]" <<<"$lines" || { echo "e2e: no run met the $offer"; exit 1; }
done
[ "$asked_runs" -gt 0 ] || { echo "e2e: no run reached the way home"; exit 1; }
echo "e2e autoplay offers: the hermit, the prize wheel and the buff wheel were met and named; the way home asked once and the runs stayed"
