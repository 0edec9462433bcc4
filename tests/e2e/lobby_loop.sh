#!/usr/bin/env bash
# The whole loop end to end, through the screens' buttons, against the real local account service:
# start -> lobby -> the level page pays the energy and starts chapter 1 -> the run ends on the
# failure screen (left from the pause screen) -> back in the lobby with the energy paid and no run
# snapshot left; then a second run is paused, continued and left. What a run grants is random
# (kills, drops), so the settlement's sums are checked by the finish screens' own tests.
# usage: lobby_loop.sh GAME ACCOUNT_SERVICE PROTOC PROTO_DIR ENTRY_SCRIPT LOOP_SCRIPT WORK_DIR
set -u
game=$1 service=$2 protoc=$3 protos=$4 entry=$5 script=$6 work=$7
. "$(dirname "$0")/service.sh"

# A first start signs the new player up, leaves the tutorial level and stops in the lobby, so the
# energy before any run is known.
new_player "$entry"
# The lobby's lessons are not what this run tests: the player has been through them.
. "$(dirname "$0")/lessons_done.sh"
lessons_done "$protoc" "$protos" "$work/game/PrefileData" || fail "the record could not be marked as through the tutorial"
energy=$(record energy)

play loop --data-dir "$work/game" --service "$url" --input-script "$script"
[ "$(grep -c "lobby: starting chapter 0" "$work/loop.log")" -eq 2 ] || fail "the level page did not start two runs"
expect loop "input script: clicked PauseContinueButton"
expect loop "input script: quit"
[ "$(grep -c "lobby: reached gamemain" "$work/loop.log")" -eq 3 ] || fail "the runs did not both end in the lobby"
[ ! -e "$work/game/GameData" ] || fail "the run snapshot is still there"
[ "$(record energy)" -lt "$energy" ] || fail "no energy was paid (before $energy, after $(record energy))"
[ "$(record gold)" -ge 2000 ] || fail "the starter gold is gone (gold $(record gold))"
echo "e2e lobby loop: two runs paid for on the level page, ended, settled and left back to the lobby"
