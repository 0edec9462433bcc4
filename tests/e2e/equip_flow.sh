#!/usr/bin/env bash
# Equipment and heroes end to end, through the screens' buttons, against the real local account
# service: a new player is given a gun, a helmet, upgrade materials and gems (written into the
# progress record between runs, as a grant would), then equips the gun, levels it up (gold and gun
# material paid), and buys and chooses the second hero. Each step's change is checked in
# "/PrefileData" and in the hero's attributes the equipment page shows in the next run.
# usage: equip_flow.sh GAME ACCOUNT_SERVICE PROTOC PROTO_DIR ENTRY_SCRIPT INPUT_DIR WORK_DIR
set -u
game=$1 service=$2 protoc=$3 protos=$4 entry=$5 inputs=$6 work=$7
. "$(dirname "$0")/service.sh"

# The equipment page's attribute line of a run: "hero H, attack A, life L" as it was last drawn.
looks() { sed -n 's/^equipment page: //p' "$work/$1.log" | tail -n 1; }
attack() { looks "$1" | sed -n 's/.*attack \([0-9]*\),.*/\1/p'; }
run() { play "$1" --data-dir "$work/game" --service "$url" --input-script "$inputs/$2"; }

# A first start signs the new player up and leaves the tutorial level for the lobby.
new_player "$entry"

# The grant: a gun and a helmet in the bag, upgrade materials, gems, the equipment page unlocked.
. "$(dirname "$0")/equip_grant.sh"
grant_equipment "$protoc" "$protos" "$work/game/PrefileData" || fail "the granted record does not encode"
# The lobby's lessons are not what this run tests: the player has been through them.
. "$(dirname "$0")/lessons_done.sh"
lessons_done "$protoc" "$protos" "$work/game/PrefileData" || fail "the record could not be marked as through the tutorial"
gold=$(record gold)

run look equip_look.input
expect look "equipment page: hero 0,"
bare=$(attack look)

run on equip_on.input
expect on "input script: clicked EquipButton"
decode | grep -q "EquipPos: 1" || fail "on: the gun is not worn"
run after_on equip_look.input
worn=$(attack after_on)
[ "$worn" -gt "$bare" ] || fail "the worn gun did not raise the attack ($bare before, $worn after)"

run levelup equip_levelup.input
expect levelup "input script: clicked EquipLevelUpButton"
decode | grep -q "Level: 1" || fail "levelup: the gun's level did not rise"
[ "$(record gold)" -eq $((gold - 200)) ] || fail "levelup: 200 gold were not paid (gold $gold before, $(record gold) after)"
[ "$(decode | awk '/^weaponPlus \{/ { w = 1 } w && /count:/ { print $2; exit }')" = "4" ] ||
  fail "levelup: one gun material was not paid"
run after_levelup equip_look.input
levelled=$(attack after_levelup)
[ "$levelled" -gt "$worn" ] || fail "the level did not raise the attack ($worn before, $levelled after)"

run hero equip_hero.input
expect hero "input script: clicked ActorChooseButton"
[ "$(record actorIndex)" = "1" ] || fail "hero: the second hero is not chosen"
[ "$(record gem)" -eq 500 ] || fail "hero: the hero's 500 gems were not paid (gems $(record gem))"
[ "$(decode | sed -n 's/^actorStates: //p' | sed -n 2p)" = "1" ] || fail "hero: the second hero is not owned"
run after_hero equip_look.input
looks after_hero | grep -q "^hero 1," || fail "the equipment page does not show the second hero ($(looks after_hero))"
echo "e2e equipment: gun worn (attack $bare -> $worn), levelled (attack $levelled, 200 gold and a material paid), second hero bought and chosen ($(looks after_hero))"
