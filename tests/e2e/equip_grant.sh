# Shared by the equipment end-to-end run and scripts/screenshots: sourced, not run.
# grant_equipment PROTOC PROTO_DIR RECORD gives the progress record RECORD (as a grant would,
# between runs) a gun and a helmet in the bag, five of each upgrade material, 1000 gems and the
# equipment page unlocked. Every field it sets is dropped first, so none is given twice; the
# tutorial's other steps are kept.
grant_equipment() {
  local protoc=$1 protos=$2 record=$3 text
  text=$("$protoc" --decode=rec.PrefileData -I "$protos" "$protos/PrefileData.proto" <"$record") || return 1
  printf '%s\n' "$text" | awk '
    /^(gem|itemID): / { next }
    /^(equipList|weaponPlus|equipPlus) \{/ { skip = 1 }
    skip { if ($0 ~ /^\}/) skip = 0; next }
    # The other tutorial steps stay as they are (a lesson already done is not given again).
    /^tutorialStepStates \{/ { step = $0; next }
    step != "" { step = step "\n" $0; if ($0 ~ /^\}/) { if (step !~ /\n  key: 13\n/) print step; step = "" } next }
    { print }
    END {
      print "gem: 1000"
      print "itemID: 903"
      print "equipList { itemPlantformID: 40001 ID: 901 equip { Level: 0 Quality: 0 EquipPos: 0 } }"
      print "equipList { itemPlantformID: 60001 ID: 902 equip { Level: 0 Quality: 0 EquipPos: 0 } }"
      print "weaponPlus { itemPlantformID: 180067 weaponPlus { count: 5 } }"
      print "equipPlus { itemPlantformID: 180069 equipPlus { count: 5 } }"
      print "tutorialStepStates { key: 13 value: 1 }"
    }' | "$protoc" --encode=rec.PrefileData -I "$protos" "$protos/PrefileData.proto" >"$record.granted" || return 1
  mv "$record.granted" "$record"
}
