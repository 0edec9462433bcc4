#!/usr/bin/env bash
# The tutorial end to end against the real local account service, by the screens' own events:
# a new player is taken into the tutorial level, takes the boost the hand points at and is killed
# while the joystick lesson holds the run still; the next start resumes the tutorial level and the
# automatic player finishes it; a third start goes straight to the lobby with no lesson. Once the
# first chapter counts as cleared, a run from the lobby opens the energy-skill introduction, which
# is closed, and the skill lesson ends when the skill is used. Each lesson is stored done exactly
# once in the progress record, and none comes again.
# usage: tutorial_run.sh GAME ACCOUNT_SERVICE PROTOC PROTO_DIR STOP_SCRIPT WORK_DIR
set -u
game=$1 service=$2 protoc=$3 protos=$4 stop=$5 work=$6
here=$(dirname "$0")
. "$here/service.sh"

fresh_service
. "$here/tutorial_steps.sh"

# 1. A new player, killed while the joystick lesson holds the run still.
kill_once killed "input script: clicked reel1" 600 2 --data-dir "$work/game" --service "$url" --input-script "$stop"
expect killed "start: entering tutorial"
expect killed "start tutorial:Move"
expect killed "input script: clicked reel1"
[ "$(step_states 2)" = "0" ] || fail "killed: the movement lesson was stored before it was done"

# 2. The next start resumes the tutorial level; the automatic player finishes it and the game ends
#    back in the lobby.
play resumed --autoplay --input-script "$here/tutorial_lobby.input" --data-dir "$work/game" --service "$url"
expect resumed "start: entering tutorial"
expect resumed "start tutorial:Move"
expect resumed "autoplay: chapter 1 (tutorial) won"
done_once resumed 2

# 3. Done: the lobby, and no lesson of the tutorial level again (the lobby's own lessons may start).
play lobby --until-scene gamemain --data-dir "$work/game" --service "$url" --input-script "$here/start.input"
expect lobby "lobby: reached gamemain"
refuse lobby "start tutorial:Move"
refuse lobby "entering tutorial"

# 4. With the first chapter cleared the energy skill is unlocked: its introduction opens at the
#    start of the next run and is closed, and the skill lesson starts with the run; it ends when
#    the automatic player presses the full gauge and the hero's skill fires.
edit_record 'BEGIN {n = 0} /^normalLevelDatas:/ && n++ == 0 {print "normalLevelDatas: 10"; next} {print}'
# The lobby's own lessons are another run's subject (tutorial_whole): this player has been through them.
. "$here/lessons_done.sh"
lessons_done "$protoc" "$protos" "$work/game/PrefileData" 3 4 5 6 7 8 9 10 11 12 13 14 15 19 ||
  fail "the record could not be marked as through the lobby's lessons"
play skill --autoplay --input-script "$here/tutorial_skill.input" --data-dir "$work/game" --service "$url"
expect skill "autoplay: pressed LevelStartButton"
expect skill "autoplay: pressed closebtn"
expect skill "start tutorial:EnergySkill"
refuse skill "start tutorial:Move"
done_once skill 17
done_once skill 18
done_once skill 2

# 5. The introduction was shown: the next run starts without it. (The run left halfway would be
#    offered for resuming, which the automatic player does not take: it is dropped.)
rm -f "$work/game/GameData"
play again --autoplay --input-script "$here/tutorial_skill.input" --data-dir "$work/game" --service "$url"
expect again "autoplay: pressed LevelStartButton"
refuse again "autoplay: pressed closebtn"
refuse again "start tutorial:Move"
done_once again 17
done_once again 18
done_once again 2
echo "e2e tutorial: the movement lesson resumed after a kill and finished, the skill introduction showed once, and no lesson came twice"
