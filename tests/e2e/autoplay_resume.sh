#!/usr/bin/env bash
# A run killed in the middle and started again: the automatic player is killed once map 2 is
# behind it (the game logs the start of map 3), which leaves the run snapshot; started again it
# takes the resume offer and finishes the run from map 3, back in the lobby with no snapshot left.
# The new player has left the tutorial level, which counts the movement lesson done, as the start
# screen makes the offer only then.
# usage: autoplay_resume.sh GAME ACCOUNT_SERVICE PROTOC PROTO_DIR ENTRY_SCRIPT WORK_DIR
set -u
game=$1 service=$2 protoc=$3 protos=$4 entry=$5 work=$6
. "$(dirname "$0")/service.sh"
. "$(dirname "$0")/autoplay.sh"

new_player "$entry"
moved "$work/game/PrefileData" || fail "the movement lesson is not stored done"

# The maps passed, as the run snapshot has them.
passed() { "$protoc" --decode=rec.GameData -I "$protos" "$protos/GameData.proto" <"$work/game/GameData" 2>/dev/null | sed -n 's/^levelIndex: //p'; }

ASAN_OPTIONS=detect_leaks=0 "$game" --headless --autoplay --seed 1 --data-dir "$work/game" --service "$url" >"$work/killed.log" 2>&1 &
pid=$!
# A map lasts a few wall milliseconds of a fast build, so the game is looked at often and held
# as soon as map 3 has started. The snapshot is saved a step later: the game is let on a
# millisecond at a time until it has been.
for _ in $(seq 24000); do
  grep -qF "map started: normal1_map03" "$work/killed.log" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.005
done
kill -STOP "$pid" 2>/dev/null
for _ in $(seq 2000); do
  [ "$(passed)" = 2 ] && break
  kill -0 "$pid" 2>/dev/null || break
  kill -CONT "$pid" 2>/dev/null
  sleep 0.001
  kill -STOP "$pid" 2>/dev/null
done
kill -KILL "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
[ "$(passed)" = 2 ] || fail "the killed run's snapshot has not map 3 in hand (maps passed: $(passed))"
expect killed "map started: normal1_map03"
refuse killed "autoplay: chapter"
[ -e "$work/game/GameData" ] || fail "the killed run left no snapshot"

autoplay resumed --seed 1
expect resumed "autoplay: pressed continuebtn"
refuse resumed "map started: normal1_map01"
refuse resumed "map started: normal1_map02"
expect resumed "map started: normal1_map03"
grep -qE "^autoplay: chapter 1 \(normal1\) (won|lost)" "$work/resumed.log" || fail "the resumed run did not reach its end screen"
expect resumed "lobby: reached gamemain"
[ ! -e "$work/game/GameData" ] || fail "the run snapshot is still there"
grep "^autoplay: chapter" "$work/resumed.log"
echo "e2e autoplay resume: the killed run was resumed from its snapshot and finished"
