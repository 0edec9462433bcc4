# Shared by the tutorial's end-to-end scripts: sourced, not run, after service.sh, with $protoc,
# $protos and $work set. step_states STEP prints every stored state of that tutorial step, one a
# line; done_once NAME STEP fails unless it is stored done exactly once. kill_once NAME TEXT TRIES
# GRACE ARGS... runs the game headless with ARGS into WORK_DIR/NAME.log, waits (TRIES tenths of a
# second at most) until TEXT is logged, lets it run GRACE seconds more and kills it with SIGKILL.
step_states() {
  decode | awk -v step="$1" '/^tutorialStepStates \{/ {inside = 1; key = ""; next}
    inside && /key:/ {key = $2} inside && /value:/ {if (key == step) print $2} inside && /\}/ {inside = 0}'
}
done_once() {
  local states
  states=$(step_states "$2" | tr '\n' ' ')
  [ "$states" = "1 " ] || fail "$1: step $2 is stored as '$states', not done once"
}
kill_once() {
  local name=$1 text=$2 tries=$3 grace=$4 pid
  shift 4
  ASAN_OPTIONS=detect_leaks=0 "$game" --headless --frames 60000 "$@" >"$work/$name.log" 2>&1 &
  pid=$!
  for _ in $(seq "$tries"); do
    grep -qF "$text" "$work/$name.log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  sleep "$grace"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}
