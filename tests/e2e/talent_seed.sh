# Sourced by the talent and task end-to-end scripts: seed_record PROTOC PROTO_DIR RECORD turns a
# new player's progress record into one that has played a while: player level 5 with gold and
# gems, the first talent at level 4 (its first rune reached), the first chapter's tenth map
# cleared (tasks open), 1,000 gold gained (the first achievement complete) and two of the day's
# tasks drawn and complete (the first daily chest open); the lessons that open the talent and
# task pages are behind it.
seed_record() {
  local protoc=$1 protos=$2 record=$3 text
  text=$("$protoc" --decode=rec.PrefileData -I "$protos" "$protos/PrefileData.proto" <"$record" |
    grep -v -E '^(level|gold|gem|talentLevels|normalLevelDatas|taskTypeValue): ' |
    awk '/^tutorialStepStates \{/ {block = 1} /^}/ {block = 0}
         block && /^  key: (12|14)$/ {open = 1} open && /^  value: / {$0 = "  value: 1"; open = 0} {print}') || return 1
  {
    echo "$text"
    grep -q '^  key: 14$' <<<"$text" || echo "tutorialStepStates { key: 14 value: 1 }"
    echo "level: 5"
    echo "gold: 50000"
    echo "gem: 100"
    echo "talentLevels: [4, 0, 0, 0, 0, 0, 0, 0, 0]"
    echo "normalLevelDatas: [10, 0, 0]"
    echo "taskTypeValue: [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1000, 0, 0, 0, 0]"
    echo 'taskdataList { ID: 1 taskType: 7 taskTargetCount: 50 taskGroup: 1 minLevel: 1 maxLevel: 100 nameId: 36001 desId: 37001 taskIcon: "task_kill" rewardItemIds: [10034] rewardItemCount: [200] completeCount: 50 IsGetReward: false }'
    echo 'taskdataList { ID: 2 taskType: 4 taskTargetCount: 1 taskGroup: 2 minLevel: 1 maxLevel: 100 nameId: 36002 desId: 37002 taskIcon: "task_chest" rewardItemIds: [20035] rewardItemCount: [10] completeCount: 1 IsGetReward: false }'
  } | "$protoc" --encode=rec.PrefileData -I "$protos" "$protos/PrefileData.proto" >"$record.seeded" || return 1
  mv "$record.seeded" "$record"
}
