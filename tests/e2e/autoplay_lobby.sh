#!/usr/bin/env bash
# The automatic player through the whole loop against the real local account service. A new
# player signs up; the seeded run goes start -> lobby -> chapter 1 -> finish -> lobby and exits 0,
# leaving the chapter cleared, the loot granted and no run snapshot in the progress record; then
# --chapters 2 plays two runs in a row, each from the lobby and back. Last, the automatic player
# signs a new player up itself: it taps the reel the tutorial's hand points at under the mask,
# moves when the joystick lesson holds the run still, finishes the tutorial level and goes on
# through the lobby to chapter 1, the tutorial level not counted as the run asked for.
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

# The two runs in a row replay chapter 1 (the first clear moved the choice on to chapter 2, a far
# longer run), so the pair stays a check of the loop rather than of chapter 2.
edit_record '/^chooseNormalLevelIndex: / { next } { print } END { print "chooseNormalLevelIndex: 0" }'
autoplay twice --seed 2 --chapters 2
[ "$(grep -c "^autoplay: chapter" "$work/twice.log")" -eq 2 ] || fail "--chapters 2 did not report two runs"
[ "$(grep -c "lobby: starting chapter" "$work/twice.log")" -eq 2 ] || fail "--chapters 2 did not start two runs from the lobby"
[ "$(grep -c "lobby: reached gamemain" "$work/twice.log")" -eq 3 ] || fail "--chapters 2 did not come back to the lobby after each run"

fresh=$work/fresh
ASAN_OPTIONS=detect_leaks=0 timeout 400 "$game" --headless --autoplay --seed 1 --data-dir "$fresh" --service "$url" \
  >"$work/fresh.log" 2>&1 || { tail -n 30 "$work/fresh.log"; fail "fresh: the game exited non-zero"; }
expect fresh "start: entering tutorial"
expect fresh "autoplay: pressed reel1 where the tutorial's hand points"
expect fresh "autoplay: chapter 1 (tutorial) won"
expect fresh "autoplay: chapter 1 (normal1) won; maps cleared 10 of 10"
[ "$(grep -c "lobby: reached gamemain" "$work/fresh.log")" -eq 2 ] || fail "fresh: the tutorial level and the run did not each end in the lobby"
moved "$fresh/PrefileData" || fail "fresh: the movement lesson is not stored done"
grep "^autoplay: chapter" "$work/won.log" "$work/twice.log" "$work/fresh.log"
echo "e2e autoplay lobby: a seeded run won and settled, two runs in a row, and a new player through the tutorial level into chapter 1"
