#!/usr/bin/env bash
# A hero that never moves in chapter 2, from a record that cleared chapter 1 (lessons done): the
# chapter is started from the lobby, the first start buff taken and the revive refused, and the
# hero must die on the first map. Its far end holds monsters beyond the reach of a hero at the
# start, so standing still cannot clear the map and then wait there unharmed.
# usage: still_chapter2.sh GAME ACCOUNT_SERVICE PROTOC PROTO_DIR ENTRY_SCRIPT STILL_SCRIPT WORK_DIR
set -u
game=$1 service=$2 protoc=$3 protos=$4 entry=$5 still=$6 work=$7
. "$(dirname "$0")/service.sh"
. "$(dirname "$0")/lessons_done.sh"

new_player "$entry"
edit_record '/^(normalLevelDatas|chooseNormalLevelIndex): / { next } { print }
  END { print "normalLevelDatas: [10, 0, 0]"; print "chooseNormalLevelIndex: 1" }'
lessons_done "$protoc" "$protos" "$work/game/PrefileData" || fail "the lessons could not be marked done"

ASAN_OPTIONS=detect_leaks=0 timeout 550 "$game" --headless --frames 80000 --seed 1 --data-dir "$work/game" --service "$url" \
  --input-script "$still" >"$work/still.log" 2>&1
expect still "map started: normal2_map01"
expect still "the hero died: "
refuse still "map started: normal2_map02"
echo "e2e still chapter 2: a hero that never moves dies on chapter 2's first map"
