#!/usr/bin/env bash
# The automatic player through the whole loop against the real local account service. A new
# player signs up; the seeded run goes start -> lobby -> chapter 1 -> finish -> lobby and exits 0,
# leaving the chapter cleared, the loot granted and no run snapshot in the progress record; then
# --chapters 2 plays two runs in a row, each from the lobby and back.
# usage: autoplay_lobby.sh GAME ACCOUNT_SERVICE PROTOC PROTO_DIR ENTRY_SCRIPT WORK_DIR
set -u
game=$1 service=$2 protoc=$3 protos=$4 entry=$5 work=$6
. "$(dirname "$0")/service.sh"
. "$(dirname "$0")/autoplay.sh"

new_player "$entry"
gold=$(record gold)

autoplay won --seed 1
expect won "autoplay: chapter 1 (normal1) won; maps cleared 10 of 10"
[ "$(grep -c "lobby: reached gamemain" "$work/won.log")" -eq 2 ] || fail "the won run did not end back in the lobby"
[ "$(record normalLevelDatas | head -n 1)" = 10 ] || fail "chapter 1 is not recorded as cleared ($(record normalLevelDatas | head -n 1) maps)"
[ "$(record gold)" -gt "$gold" ] || fail "the run's loot was not granted (gold before $gold, after $(record gold))"
[ ! -e "$work/game/GameData" ] || fail "the run snapshot is still there"

autoplay twice --seed 2 --chapters 2
[ "$(grep -c "^autoplay: chapter" "$work/twice.log")" -eq 2 ] || fail "--chapters 2 did not report two runs"
[ "$(grep -c "lobby: starting chapter" "$work/twice.log")" -eq 2 ] || fail "--chapters 2 did not start two runs from the lobby"
[ "$(grep -c "lobby: reached gamemain" "$work/twice.log")" -eq 3 ] || fail "--chapters 2 did not come back to the lobby after each run"
grep "^autoplay: chapter" "$work/won.log" "$work/twice.log"
echo "e2e autoplay lobby: a seeded run won and settled, then two runs in a row"
