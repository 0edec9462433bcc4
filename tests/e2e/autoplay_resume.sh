#!/usr/bin/env bash
# A run killed in the middle and started again: the automatic player is killed once map 2 is
# behind it (the game logs the start of map 3 and its run snapshot, written in the background a
# moment after, counts two maps passed; a fast build may be a map or two further on by then);
# started again it takes the resume offer and finishes the run from the map after the snapshot's
# last one, back in the lobby with no snapshot left.
# The new player has left the tutorial level, which counts the movement lesson done, as the start
# screen makes the offer only then.
# usage: autoplay_resume.sh GAME ACCOUNT_SERVICE PROTOC PROTO_DIR ENTRY_SCRIPT WORK_DIR
set -u
game=$1 service=$2 protoc=$3 protos=$4 entry=$5 work=$6
. "$(dirname "$0")/service.sh"
. "$(dirname "$0")/autoplay.sh"

new_player "$entry"
moved "$work/game/PrefileData" || fail "the movement lesson is not stored done"

ASAN_OPTIONS=detect_leaks=0 "$game" --headless --autoplay --seed 1 --data-dir "$work/game" --service "$url" >"$work/killed.log" 2>&1 &
pid=$!
passed() { "$protoc" --decode=rec.GameData -I "$protos" "$protos/GameData.proto" <"$work/game/GameData" 2>/dev/null | sed -n 's/^levelIndex: //p'; }
for _ in $(seq 2400); do
  grep -qF "map started: normal1_map03" "$work/killed.log" && [ "$(passed)" -ge 2 ] 2>/dev/null && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
kill -KILL "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
expect killed "map started: normal1_map03"
refuse killed "autoplay: chapter"
[ -e "$work/game/GameData" ] || fail "the killed run left no snapshot"
done_maps=$(passed)
[ "$done_maps" -ge 2 ] 2>/dev/null || fail "the killed run's snapshot counts ${done_maps:-no} maps passed"

autoplay resumed --seed 1
expect resumed "autoplay: pressed continuebtn"
for map in $(seq "$done_maps"); do refuse resumed "map started: normal1_map$(printf %02d "$map")"; done
expect resumed "map started: normal1_map$(printf %02d $((done_maps + 1)))"
grep -qE "^autoplay: chapter 1 \(normal1\) (won|lost)" "$work/resumed.log" || fail "the resumed run did not reach its end screen"
expect resumed "lobby: reached gamemain"
[ ! -e "$work/game/GameData" ] || fail "the run snapshot is still there"
grep "^autoplay: chapter" "$work/resumed.log"
echo "e2e autoplay resume: the killed run was resumed from its snapshot and finished"
