#!/usr/bin/env bash
# The front door end to end: the real account service on a free loopback port and the game headless
# with a fresh data folder. The start button signs a new player up and in, the account and progress
# files are written, and the lobby is reached (through the tutorial level, which the new player
# leaves from its pause screen); a second start signs in with the stored account; with no service
# listening the player still reaches the lobby on local progress.
# usage: start_flow.sh GAME ACCOUNT_SERVICE INPUT_SCRIPT WORK_DIR FIRST_SCRIPT
set -u
game=$1 service=$2 script=$3 work=$4 first_script=$5
. "$(dirname "$0")/service.sh"

fresh_service
enter() { play "$1" --until-scene gamemain --data-dir "$work/game" --service "$url" --input-script "${2:-$script}"; }

enter first "$first_script"
expect first "registration: a new account was created and stored"
expect first "sign-in: succeeded; entering with the account's progress"
expect first "lobby: reached gamemain"
[ -s "$work/game/AcountData" ] || fail "first: no /AcountData was written"
[ -s "$work/game/PrefileData" ] || fail "first: no /PrefileData was written"
registered=$(grep -c "register ec 0" "$work/service.log")
[ "$registered" -eq 1 ] || fail "the service created $registered accounts on the first start"

enter second
refuse second "registration:"
expect second "sign-in: succeeded; entering with the account's progress"
expect second "lobby: reached gamemain"
[ "$(grep -c "register ec 0" "$work/service.log")" -eq 1 ] || fail "second: a new account was created"

stop_service
enter offline
expect offline "sign-in: failed; entering with the local progress"
expect offline "lobby: reached gamemain"
expect offline "lobby: told the player the game runs on this device's progress"
refuse first "lobby: told the player"
failures=$(grep -c "account service, " "$work/offline.log")
[ "$failures" -eq 1 ] || fail "offline: the network failure was logged $failures times"
echo "e2e start: signed up, signed in again, and entered offline"
