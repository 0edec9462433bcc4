#!/usr/bin/env bash
# The hermit's visits in chapter runs: a few seeded automatic runs of chapter 1 between them meet
# the hermit's offer, the prize wheel and the buff wheel it hands over to, and their summaries name
# each one. Which offer a visit brings is the hermit's pick, so no single seed is asked for all.
# usage: autoplay_offers.sh GAME DATA_DIR
set -u
game=$1 data=$2
lines=""
for seed in 1 2 3; do
    rm -rf "$data/$seed"
    line=$(ASAN_OPTIONS=detect_leaks=0 "$game" --headless --autoplay --seed "$seed" --scene level1 --data-dir "$data/$seed" 2>/dev/null |
        grep '^autoplay: chapter')
    [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "e2e: seed $seed: the game exited non-zero"; exit 1; }
    echo "$line"
    lines+="$line"$'\n'
done
for offer in hermit "prize wheel" "buff wheel"; do
    grep -qE "; offers .*$offer [1-9]" <<<"$lines" || { echo "e2e: no run met the $offer"; exit 1; }
done
echo "e2e autoplay offers: the hermit, the prize wheel and the buff wheel were met and named"
