#!/usr/bin/env bash
# A hero that stands still, in each chapter: for every chapter of both modes a new player signs up
# against a local account service, its record is given the chapters before it cleared (and the
# lessons done) with that chapter chosen, and the chapter is started from the lobby with a hero
# that never moves (still.input). Prints, per chapter, the map the hero died on, or that it
# lived through the chapter (it should not).
# usage: bench/autoplay/still.sh [SEED [CHAPTER...]]   (after scripts/build game account-service; KEEP=1
# keeps the logs)
set -euo pipefail
cd "$(dirname "$0")/../.."
seed=${1:-1}
shift $(($# > 0 ? 1 : 0))
build=${BUILD_DIR:-build}
game=$build/app/game service=$build/tools/account-service/account-service
protoc=protoc protos=proto
work=$(mktemp -d)
. tests/e2e/service.sh
. tests/e2e/lessons_done.sh
cleanup() {
  stop_service
  [ -n "${KEEP:-}" ] && echo "bench: logs kept in $work" || rm -rf "$work"
}
trap cleanup EXIT
start_service "$service" "$work"
url="http://127.0.0.1:$port"

# chapter NAME NORMAL HARD MODE CHOSEN: the cleared-map lists, the mode and the chosen chapter.
chapter() {
  local name=$1 normal=$2 hard=$3 mode=$4 chosen=$5 data="$work/$1"
  "$game" --headless --frames 2000000 --until-scene gamemain --data-dir "$data" --service "$url" \
    --input-script tests/e2e/tutorial_leave.input >"$work/$name-enter.log" 2>&1
  lessons_done "$protoc" "$protos" "$data/PrefileData"
  "$protoc" --decode=rec.PrefileData -I "$protos" "$protos/PrefileData.proto" <"$data/PrefileData" |
    awk -v n="$normal" -v h="$hard" -v m="$mode" -v c="$chosen" '
      /^(normalLevelDatas|hardLevelDatas|levelMode|chooseNormalLevelIndex|chooseHardLevelIndex|energy): / { next }
      { print }
      END { print "normalLevelDatas: " n; print "hardLevelDatas: " h; print "levelMode: " m; print "energy: 50"
            print (m == 0 ? "chooseNormalLevelIndex: " : "chooseHardLevelIndex: ") c }' |
    "$protoc" --encode=rec.PrefileData -I "$protos" "$protos/PrefileData.proto" >"$data/record"
  mv "$data/record" "$data/PrefileData"
  "$game" --headless --frames 2000000 --seed "$seed" --data-dir "$data" --service "$url" \
    --input-script bench/autoplay/still.input >"$work/$name.log" 2>&1 || true
  local map
  map=$(grep -o 'map started: [a-z0-9_]*' "$work/$name.log" | tail -n 1 | sed 's/map started: //')
  if grep -q 'the hero died: ' "$work/$name.log"; then
    echo "bench: standing still in $name: lost on ${map:-no map}"
  else
    echo "bench: standing still in $name: not lost (last map ${map:-none})"
  fi
}

# Each chapter: the cleared-map lists before it, its mode and its index.
declare -A before=(
  [normal1]='"[0, 0, 0]" "[0, 0]" 0 0' [normal2]='"[10, 0, 0]" "[0, 0]" 0 1' [normal3]='"[10, 10, 0]" "[0, 0]" 0 2'
  [hard1]='"[10, 10, 10]" "[0, 0]" 1 0' [hard2]='"[10, 10, 10]" "[10, 0]" 1 1')
[ $# -gt 0 ] || set -- normal1 normal2 normal3 hard1 hard2
for name in "$@"; do
  [ -n "${before[$name]:-}" ] || { echo "bench: no chapter named $name" >&2; exit 1; }
  eval "chapter $name ${before[$name]}"
done
