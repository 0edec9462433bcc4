#!/usr/bin/env bash
# The automatic player through chapter 2 against the real local account service: a new player's
# record is given chapter 1 cleared with chapter 2 chosen (and the lessons done), then one seeded
# run from the lobby must win chapter 2, book it cleared and come back to the lobby.
# usage: autoplay_chapter2.sh GAME ACCOUNT_SERVICE PROTOC PROTO_DIR ENTRY_SCRIPT SEED WORK_DIR
set -u
game=$1 service=$2 protoc=$3 protos=$4 entry=$5 seed=$6 work=$7
. "$(dirname "$0")/service.sh"
. "$(dirname "$0")/autoplay.sh"
. "$(dirname "$0")/lessons_done.sh"

new_player "$entry"
# The first normal chapter cleared, the second chosen (as the first clear leaves it).
edit_record '/^(normalLevelDatas|chooseNormalLevelIndex): / { next } { print }
  END { print "normalLevelDatas: [10, 0, 0]"; print "chooseNormalLevelIndex: 1" }'
[ "$(record normalLevelDatas | head -n 1)" = 10 ] || fail "the record was not given chapter 1 cleared"
# The lobby's lessons wait in real time, which a sanitized build spends differently; with them
# done the seeded run plays the same in every build.
lessons_done "$protoc" "$protos" "$work/game/PrefileData" || fail "the lessons could not be marked done"

autoplay chapter2 --seed "$seed"
expect chapter2 "lobby: starting chapter"
expect chapter2 "autoplay: chapter 2 (normal2) won; maps cleared 10 of 10"
[ "$(record normalLevelDatas | sed -n 2p)" = 10 ] || fail "chapter 2 is not recorded as cleared ($(record normalLevelDatas | sed -n 2p) maps)"
[ "$(grep -c "lobby: reached gamemain" "$work/chapter2.log")" -eq 2 ] || fail "the run did not end back in the lobby"
grep "^autoplay: chapter" "$work/chapter2.log"
echo "e2e autoplay chapter 2: from a record that cleared chapter 1, a seeded run wins chapter 2"
