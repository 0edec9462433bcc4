#!/usr/bin/env bash
# The loot of a run on its result screens, through the screens' own events against the real local
# account service: a new player leaves the tutorial level for the lobby; a seeded run of chapter 1
# played by the automatic player ends on the finish screen, which shows one cell per entry of the
# run's loot with its count (the gold cell against the gold the progress record gained); the
# player, one point of experience short of the next level, levels up, and the level-up popup shows
# its reward cell.
# usage: loot_cells.sh GAME ACCOUNT_SERVICE PROTOC PROTO_DIR ENTRY_SCRIPT WORK_DIR
set -u
game=$1 service=$2 protoc=$3 protos=$4 entry=$5 work=$6
. "$(dirname "$0")/service.sh"

new_player "$entry"

# cells NAME SCREEN: the cells that screen listed in NAME's log, one "id xcount" a line.
cells() { sed -n "s/^$2: [0-9]* item cells: //p" "$work/$1.log" | tail -n 1 | tr -d '\r' | sed 's/, /\n/g'; }

# One point short of the next level: the run's experience raises it.
level=$(record level)
need=$(( ${level:-0} * 500 + 300 - 1 ))
edit_record "/^exp: / {next} {print} END {print \"exp: $need\"}"
play won --autoplay --seed 1 --data-dir "$work/game" --service "$url"
# The automatic player claims and spends in the lobby before the run; the run starts with this.
gold=$(sed -n 's/^lobby: starting chapter [0-9]* with \([0-9]*\) gold$/\1/p' "$work/won.log" | tail -n 1)
[ -n "$gold" ] || fail "won: the run's start was not logged"
expect won "autoplay: chapter 1 (normal1) won"
expect won "finish screen: "
shown=$(cells won "finish screen")
entries=$(sed -n 's/^autoplay: chapter .*; loot \([0-9]*\);.*/\1/p' "$work/won.log")
[ "$entries" -gt 0 ] || fail "won: the run dropped no loot to show"
[ "$(echo "$shown" | grep -c .)" = "$entries" ] || fail "won: cells '$(echo $shown)' for $entries loot entries"
# The level-up pays gems (20035), so the gold the record gained is the run's own.
gained=$(( $(record gold) - gold ))
echo "$shown" | grep -qx "10034 x$gained" || fail "won: the record gained $gained gold; the cells show '$(echo $shown)'"
expect won "hero level-up: 1 item cells: 20035 x"
[ "$(record level)" = $(( ${level:-0} + 1 )) ] || fail "won: the player's level is $(record level), not one up"
echo "e2e loot: the finish screen showed the run's loot cell by cell, and the level-up its reward cell"
