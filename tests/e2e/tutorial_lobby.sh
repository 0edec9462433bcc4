#!/usr/bin/env bash
# The lobby's lessons end to end against the real local account service, by taps on what the
# hand points at: a new player plays the tutorial level and reaches the lobby, where the equipment
# page is announced. Given a gun (as a grant would, between runs), the gun lesson is followed up to
# equipping and the game is killed; the next start resumes at the weapon slot and the lesson ends
# with a run started from the level page. At player level 1 the talent page is announced and its
# lesson followed. Each lesson and announcement is stored done once, and a last start shows none.
# usage: tutorial_lobby.sh GAME ACCOUNT_SERVICE PROTOC PROTO_DIR INPUT_DIR WORK_DIR
set -u
game=$1 service=$2 protoc=$3 protos=$4 inputs=$5 work=$6
rm -rf "$work"
mkdir -p "$work"
. "$(dirname "$0")/service.sh"

start_service "$service" "$work"
url="http://127.0.0.1:$port"
. "$(dirname "$0")/tutorial_steps.sh"
not_done() {  # not_done NAME STEP
  [ "$(step_states "$2" | tr -d '\n')" != "1" ] || fail "$1: step $2 is stored done too early"
}
# edit AWK_PROGRAM: rewrites the progress record's text between runs.
edit() {
  decode | awk "$1" | "$protoc" --encode=rec.PrefileData -I "$protos" "$protos/PrefileData.proto" >"$work/PrefileData.new" &&
    mv "$work/PrefileData.new" "$work/game/PrefileData" || fail "the progress record could not be edited"
}
run() { play "$1" --data-dir "$work/game" --service "$url" --input-script "$inputs/$2"; }

# 1. The tutorial level, then the lobby: the equipment page is announced once.
run enter tutorial_lobby_enter.input
expect enter "start tutorial:Move"
expect enter "input script: clicked UnLockCloseButton"
expect enter "start tutorial:GunPlus"
done_once enter 2
done_once enter 13

# 2. A gun in the bag and gun parts; the gun lesson up to equipping, then the game is killed.
edit '/^itemID: / {next} /^weaponPlus \{/ {skip = 1} skip {if ($0 ~ /^\}/) skip = 0; next} {print} END {
  print "itemID: 902"
  print "equipList { itemPlantformID: 40001 ID: 901 equip { Level: 0 Quality: 0 EquipPos: 0 } }"
  print "weaponPlus { itemPlantformID: 180067 weaponPlus { count: 5 } }" }'
kill_once killed "input script: clicked EquipButton" 900 3 --data-dir "$work/game" --service "$url" \
  --input-script "$inputs/tutorial_lobby_equip.input"
expect killed "input script: clicked EquipButton"
done_once killed 3
not_done killed 4

# 3. The next start resumes at the weapon slot: level up, then a run from the level page.
run gun tutorial_lobby_gun.input
expect gun "start tutorial:GunPlus"
expect gun "input script: clicked EquipLevelUpButton"
expect gun "input script: clicked LevelStartButton"
expect gun "scene loaded: level1"
done_once gun 3
done_once gun 4
rm -f "$work/game/GameData"

# 4. Player level 1: the talent page is announced and its lesson followed.
edit '/^level: / {print "level: 1"; next} {print}'
run talent tutorial_lobby_talent.input
expect talent "start tutorial:TalentLevelUp"
expect talent "input script: clicked TalentLevelUpCloseButton"
refuse talent "start tutorial:GunPlus"
done_once talent 12
done_once talent 6

# 5. Nothing is due any more: the lobby shows no lesson and no announcement.
play again --until-scene gamemain --data-dir "$work/game" --service "$url" --input-script "$(dirname "$0")/start.input"
expect again "lobby: reached gamemain"
refuse again "start tutorial:"
for step in 2 3 4 6 12 13; do done_once again "$step"; done
echo "e2e tutorial lobby: the gun lesson resumed after a kill and finished, the talent lesson ran, and no lesson or announcement came twice"
