# Shared by the end-to-end runs that test something other than the tutorial: sourced, not run.
# lessons_done PROTOC PROTO_DIR RECORD [STEP...] marks the tutorial steps STEP (default: every
# step) of the progress record RECORD as done (state 1), as for a player who went through them, so
# no lesson or announcement covers the screens those runs press. Every other field is kept.
lessons_done() {
  local protoc=$1 protos=$2 record=$3 text step steps
  shift 3
  steps=${*:-$(seq -s ' ' 1 19)}
  text=$("$protoc" --decode=rec.PrefileData -I "$protos" "$protos/PrefileData.proto" <"$record") || return 1
  {
    printf '%s\n' "$text" | awk -v steps=" $steps " '
      /^tutorialStepStates \{/ { entry = $0; next }
      entry != "" {
        entry = entry "\n" $0
        if ($0 ~ /^\}/) { split(entry, f, /key: /); split(f[2], k, /\n/); if (index(steps, " " k[1] " ") == 0) print entry; entry = "" }
        next
      }
      { print }'
    for step in $steps; do echo "tutorialStepStates { key: $step value: 1 }"; done
  } | "$protoc" --encode=rec.PrefileData -I "$protos" "$protos/PrefileData.proto" >"$record.done" || return 1
  mv "$record.done" "$record"
}
