#!/usr/bin/env bash
# The whole tutorial end to end against the real local account service, by taps on what the hand
# points at: a new player plays the tutorial level and reaches the lobby, where the equipment page
# is announced. The gun lesson, with the starter gun, is followed up to equipping and the game is
# killed; the next start resumes at the weapon slot and the lesson ends with a run started from
# the level page. Between sessions the record moves on as play would move it, and each lesson
# comes in the lobby's order: at player level 1 the talent lesson; with the first chapter cleared
# the task page's lesson (a dispatch started, and collected two hours later), then in a run the
# energy-skill introduction and lesson; with three pieces of one quality the compose lesson; with
# a talent at a rune's level the rune lesson. Each lesson and announcement is stored done once,
# and a last start shows none of them.
# usage: tutorial_whole.sh GAME ACCOUNT_SERVICE PROTOC PROTO_DIR INPUT_DIR WORK_DIR
set -u
game=$1 service=$2 protoc=$3 protos=$4 inputs=$5 work=$6
. "$(dirname "$0")/service.sh"

fresh_service
. "$(dirname "$0")/tutorial_steps.sh"
not_done() {  # not_done NAME STEP
  [ "$(step_states "$2" | tr -d '\n')" != "1" ] || fail "$1: step $2 is stored done too early"
}
run() { play "$1" --data-dir "$work/game" --service "$url" --input-script "$inputs/$2"; }
# A lobby lesson's session: it started, its last tap was made, and no other lesson started.
lesson() {  # lesson NAME INPUT STEP_NAME LAST_TAP
  run "$1" "$2"
  expect "$1" "start tutorial:$3"
  expect "$1" "input script: clicked $4"
  [ "$(grep -c "start tutorial:" "$work/$1.log")" = 1 ] || fail "$1: another lesson started beside $3"
}

# 1. The tutorial level, then the lobby: the equipment page is announced once.
run enter tutorial_lobby_enter.input
expect enter "start tutorial:Move"
expect enter "unlock: announced UnLockEquip"
expect enter "input script: clicked UnLockCloseButton"
expect enter "start tutorial:GunPlus"
done_once enter 2
done_once enter 13

# 2. The gun lesson with the starter gun, up to equipping; then the game is killed.
kill_once killed "input script: clicked EquipButton" 900 3 --data-dir "$work/game" --service "$url" \
  --input-script "$inputs/tutorial_lobby_equip.input"
expect killed "input script: clicked EquipButton"
done_once killed 3
not_done killed 4

# 3. The next start resumes at the weapon slot: level up, then a run from the level page.
lesson gun tutorial_lobby_gun.input GunPlus LevelStartButton
expect gun "scene loaded: level1"
done_once gun 3
done_once gun 4
rm -f "$work/game/GameData"

# 4. Player level 1: the talent page is announced and its lesson followed.
edit_record '/^level: / {print "level: 1"; next} {print}'
lesson talent tutorial_lobby_talent.input TalentLevelUp TalentLevelUpCloseButton
expect talent "unlock: announced UnLockTalent"
done_once talent 12
done_once talent 6

# 5. The first chapter's ten maps cleared: the task page is announced, and its lesson has a
#    dispatch task started. Two hours later the lesson comes again and the task is collected.
edit_record '/^normalLevelDatas: / {next} {print} END {print "normalLevelDatas: [10, 0, 0]"}'
lesson task tutorial_lobby_task.input Task DispatchStartButton1
expect task "unlock: announced UnLockTask"
done_once task 14
not_done task 9
later_service "$service" "$work" 7200
lesson reward tutorial_lobby_reward.input Task DispatchRewardButton1
refuse reward "unlock: announced"
done_once reward 9

# 6. The cleared chapter also unlocked the energy skill: the next run opens its introduction,
#    which is closed, and the skill lesson ends when the automatic player uses the full gauge.
play skill --autoplay --input-script "$(dirname "$0")/tutorial_skill.input" --data-dir "$work/game" --service "$url"
expect skill "autoplay: pressed LevelStartButton"
expect skill "autoplay: pressed closebtn"
expect skill "start tutorial:EnergySkill"
done_once skill 17
done_once skill 18
rm -f "$work/game/GameData"

# 7. Two more pieces of the first quality from runs: three can be composed, and the compose
#    lesson gives its three boots and has them composed.
edit_record '/^itemID: / {id = $2; next} {print} END {
  printf "equipList { itemPlantformID: 40001 ID: %d equip { Level: 0 Quality: 0 EquipPos: 0 } }\n", id
  printf "equipList { itemPlantformID: 50001 ID: %d equip { Level: 0 Quality: 0 EquipPos: 0 } }\n", id + 1
  printf "itemID: %d\n", id + 2 }'
lesson compose tutorial_lobby_compose.input EquipCompose ComposeButton
done_once compose 10
[ -z "$(decode | sed -n 's/^tutorialEquipIDList: //p')" ] || fail "compose: the lesson's piece ids were kept"
[ "$(decode | grep -c 'itemPlantformID: 90015')" = 1 ] || fail "compose: three boots were not composed into one"

# 8. A talent at the level of its first rune: the rune lesson has the rune chosen.
edit_record '/^(level|talentLevels|talentLevelupCount): / {next} {print} END {
  print "level: 5"; print "talentLevelupCount: 4"; print "talentLevels: [4, 0, 0, 0, 0, 0, 0, 0, 0]" }'
lesson rune tutorial_lobby_rune.input ChooseRune TalentChooseButton
done_once rune 7

# 9. Nothing is due any more: a start and a run show no lesson and no announcement.
play again --autoplay --input-script "$(dirname "$0")/tutorial_skill.input" --data-dir "$work/game" --service "$url"
expect again "autoplay: pressed LevelStartButton"
refuse again "start tutorial:"
refuse again "unlock: announced"
refuse again "autoplay: pressed closebtn"
for step in 2 3 4 6 7 9 10 12 13 14 17 18; do done_once again "$step"; done
echo "e2e tutorial: a new player went through every lesson in the lobby's order, the gun lesson resumed after a kill, and no lesson or announcement came twice"
