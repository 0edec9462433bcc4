#!/usr/bin/env bash
# The automatic player when the lobby has too little energy for the next run: a new player's record
# holds energy for one run, and --chapters 2 plays that run, then meets the energy shop that the
# level page's start opens, closes it and ends the game with exit 0, saying how many runs it
# played, instead of waiting in the lobby until its frame bound. The start is paid once however
# often it is tapped before the run begins.
# usage: autoplay_no_energy.sh GAME ACCOUNT_SERVICE PROTOC PROTO_DIR ENTRY_SCRIPT WORK_DIR
set -u
game=$1 service=$2 protoc=$3 protos=$4 entry=$5 work=$6
. "$(dirname "$0")/service.sh"
. "$(dirname "$0")/autoplay.sh"
. "$(dirname "$0")/lessons_done.sh"

new_player "$entry"
lessons_done "$protoc" "$protos" "$work/game/PrefileData" || fail "the lessons could not be marked done"
price=$(sed -n 's/.*useValue: \([0-9]*\).*/\1/p' "$(dirname "$0")/../../content/_config/EnergyConfig.bytes.EnergyDataConfig.txtpb")
[ -n "$price" ] || fail "no energy price in the content"
edit_record "/^energy: / { next } { print } END { print \"energy: $price\" }"

autoplay short --seed 1 --chapters 2
expect short "autoplay: out of energy after 1 of 2 runs"
expect short "autoplay: pressed BuyPowerCloseButton"
[ "$(grep -c "^autoplay: chapter" "$work/short.log")" -eq 1 ] || fail "expected one run's summary"
[ "$(grep -c "lobby: starting chapter" "$work/short.log")" -eq 1 ] || fail "expected one run started"
# Regeneration may add a point while a slow build plays; never a start's price.
[ "$(record energy)" -lt "$price" ] || fail "the one run did not cost one start's energy (left $(record energy))"
refuse short "the automatic player stopped after"
echo "e2e autoplay no energy: one run played, the energy shop closed and the game ended"
