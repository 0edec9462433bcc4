#!/usr/bin/env bash
# Headless runs of the automatic player, measured: a new player signs up against the local account
# service, then plays RUNS runs in a row (start -> lobby -> chapter -> result -> lobby each time).
# Prints every run's summary, then how fast the first run simulated, the memory in use after run 5
# and after the last run, and the process's peak memory. The player is given the energy for RUNS
# runs up front (the content's price of a start, times RUNS): it refills by one point per five
# minutes of real time, and a soak cannot wait. Should it run out all the same, the game ends early
# and says so.
# usage: bench/autoplay/chapters.sh [RUNS [SEED]]   (after scripts/build game account-service)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-1} seed=${2:-1}
build=${BUILD_DIR:-build}
game=$build/app/game service=$build/tools/account-service/account-service
protoc=protoc protos=proto
work=$(mktemp -d)
. tests/e2e/service.sh
cleanup() {
  stop_service
  [ -n "${KEEP:-}" ] && echo "bench: logs kept in $work" || rm -rf "$work"
}
trap cleanup EXIT
start_service "$service" "$work"
url="http://127.0.0.1:$port"

"$game" --headless --frames 2000000 --until-scene gamemain --data-dir "$work/game" --service "$url" \
  --input-script tests/e2e/tutorial_leave.input >"$work/enter.log" 2>&1
encode() { "$protoc" --encode=rec.PrefileData -I "$protos" "$protos/PrefileData.proto"; }
# A start's price, as the content sets it.
price=$(sed -n 's/.*useValue: \([0-9]*\).*/\1/p' content/_config/EnergyConfig.bytes.EnergyDataConfig.txtpb)
decode | sed "s/^energy: .*/energy: $((runs * price))/" | encode >"$work/record"
mv "$work/record" "$work/game/PrefileData"

/usr/bin/time -v "$game" --headless --autoplay --seed "$seed" --chapters "$runs" --data-dir "$work/game" --service "$url" \
  >"$work/play.log" 2>"$work/time.log"
grep '^autoplay: ' "$work/play.log"
speed=$(grep -m1 'simulated seconds per wall second' "$work/play.log" | sed 's/^autoplay: \([0-9.]*\) .*/\1/')
memory() { grep 'simulated seconds per wall second' "$work/play.log" | sed -n "${1}p" | sed 's/.*memory \([0-9.]*\) MB.*/\1/'; }
echo "bench: run 1: $speed simulated seconds per wall second"
if [ "$runs" -ge 5 ]; then
  first=$(memory 5) last=$(memory "$runs")
  echo "bench: memory in use after run 5: $first MB, after run $runs: $last MB ($(awk -v a="$first" -v b="$last" 'BEGIN { printf "%+.1f", (b - a) / a * 100 }') %)"
fi
echo "bench: peak memory of the process: $(awk '/Maximum resident/ { printf "%.1f", $NF / 1024 }' "$work/time.log") MB"
