# Shared by the automatic player's end-to-end scripts, after service.sh: sourced, not run.
# Expects what service.sh's helpers expect. autoplay NAME ARGS... lets the automatic player play
# into $work/NAME.log and fails unless it exits 0; moved RECORD succeeds when the progress record
# RECORD stores the movement lesson done.

autoplay() {
  local name=$1
  shift
  ASAN_OPTIONS=detect_leaks=0 timeout 700 "$game" --headless --autoplay --data-dir "$work/game" --service "$url" "$@" \
    >"$work/$name.log" 2>&1
  local rc=$?
  [ "$rc" -eq 0 ] || { tail -n 30 "$work/$name.log"; fail "$name: the game exited $rc"; }
}

moved() {
  decode "$1" | awk '/^tutorialStepStates \{/ { block = 1 } block && /^  key: 2$/ { move = 1 } move && /^  value: 1$/ { done = 1 }
    /^\}/ { block = 0; move = 0 } END { exit !done }'
}
