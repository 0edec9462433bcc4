#!/usr/bin/env bash
# Talents, tasks and dispatch end to end through the screens, against the real local account
# service: a new player is signed up, given a played-in record, levels up a talent, chooses a
# rune, claims an achievement and a daily chest (each claim pressed twice) and starts a dispatch
# task; with the service's clock two hours on, the task is collected. Every grant is in the saved
# progress record exactly once.
# usage: talent_flow.sh GAME ACCOUNT_SERVICE PROTOC PROTO_DIR ENTRY_SCRIPT ROUND1 ROUND2 WORK_DIR
set -u
game=$1 service=$2 protoc=$3 protos=$4 entry=$5 round1=$6 round2=$7 work=$8
here=$(dirname "$0")
. "$here/service.sh"
. "$here/talent_seed.sh"

dispatch() {  # dispatch FIELD: that field of saved dispatch task 1
  decode | awk -v f="$1" '/^dispatchtaskList {/{t=1;id=0} t&&/^  ID: /{id=$2} t&&id==1&&$1==f":"{print $2} /^}/{t=0}'
}
achievement_claimed() {
  decode | awk '/^achievementdataList {/{a=1;id=0} a&&/^  ID: /{id=$2} a&&id==1&&/IsGetReward:/{print $2} /^}/{a=0}'
}

new_player "$entry"
seed_record "$protoc" "$protos" "$work/game/PrefileData" || fail "the record could not be seeded"
# The lobby's lessons are not what this run tests: the player has been through them.
. "$(dirname "$0")/lessons_done.sh"
lessons_done "$protoc" "$protos" "$work/game/PrefileData" || fail "the record could not be marked as through the tutorial"

play round1 --data-dir "$work/game" --service "$url" --input-script "$round1"
expect round1 "input script: clicked TalentChooseButton"
expect round1 "input script: clicked DispatchStartButton1"
[ "$(record talentLevelupCount)" = 1 ] || fail "talent level-ups bought: $(record talentLevelupCount)"
levels=$(record talentLevels | awk '{s+=$1} END {print s}')
[ "$levels" = 5 ] || fail "talent levels add up to $levels, not 4 + 1"
[ "$(record talentRunes | head -1)" = 1 ] || fail "the first talent's rune is $(record talentRunes | head -1)"
[ "$(record gem)" = 120 ] || fail "gems $(record gem): the achievement's 20 were not granted exactly once"
[ "$(achievement_claimed)" = true ] || fail "the first achievement is not claimed"
[ "$(record TaskBoxState | head -1)" = 1 ] || fail "the first daily chest is not claimed"
# The seeded 50,000 (the starter pack came with the first start, before the seed), -200 for the
# level-up, +300 from the chest.
[ "$(record gold)" = 50100 ] || fail "gold $(record gold), not 50000 - 200 + 300"
[ "$(dispatch state)" = 1 ] || fail "dispatch task 1 is not running (state $(dispatch state))"
gold=$(record gold)

later_service "$service" "$work" 7200
play round2 --data-dir "$work/game" --service "$url" --input-script "$round2"
expect round2 "input script: clicked DispatchRewardButton1"
[ "$(dispatch rewardCount)" = 1 ] || fail "dispatch task 1 collected $(dispatch rewardCount) times, not once"
[ "$(record gold)" -ge $((gold + 300)) ] || fail "the dispatch collect paid no gold (before $gold, after $(record gold))"
[ "$(record gem)" = 120 ] || fail "gems changed on the dispatch collect"
echo "e2e talents and tasks: a level-up, a rune, an achievement, a daily chest and a dispatch task, each granted once"
