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

# from_start NAME [DELAY]: a new player, with its own account service in $work/NAME, lets the
# automatic player play seed 1 from the start screen for two minutes of frames (the tutorial
# level, the lobby and the first maps of chapter 1) and leaves what the game printed, less the
# lines that measure wall time and memory, in $work/NAME/play; with DELAY, every answer of the
# service comes DELAY seconds late through a proxy. Fails unless the game exits 0 in chapter 1.
from_start() {
  local name=$1 delay=${2:-0} dir=$work/$1
  mkdir -p "$dir"
  # The fewest password hash rounds the service takes: on a busy machine the default's take a
  # sanitizer build past the game's time-outs, and then the runs differ for that reason.
  start_service "$service" "$dir" --hash-iterations 1000
  [ "$delay" = 0 ] || start_proxy "$port" "$delay" "$dir"
  ASAN_OPTIONS=detect_leaks=0 timeout 110 "$game" --headless --autoplay --seed 1 --frames 7200 --data-dir "$dir/game" \
    --service "http://127.0.0.1:$port" >"$dir/game.log" 2>&1 || { tail -n 30 "$dir/game.log"; fail "$name: the game exited non-zero"; }
  stop_proxy
  stop_service
  grep -v "simulated seconds per wall second" "$dir/game.log" >"$dir/play"
  grep -q "^autoplay: chapter 1 (tutorial) won" "$dir/play" && grep -q "^autoplay: chapter 1 (normal1) unfinished" "$dir/play" ||
    { grep "^autoplay: chapter" "$dir/play"; fail "$name: did not play the tutorial level into chapter 1"; }
}

proxy_pid=""
stop_proxy() {
  [ -n "$proxy_pid" ] || return 0
  kill -TERM "$proxy_pid" 2>/dev/null
  wait "$proxy_pid" 2>/dev/null
  proxy_pid=""
}
trap 'stop_proxy; stop_service' EXIT

# start_proxy TARGET_PORT DELAY DIR: a slow proxy in front of TARGET_PORT; sets $port to its own.
start_proxy() {
  python3 "$(dirname "${BASH_SOURCE[0]}")/slow_proxy.py" "$1" "$2" 300 >"$3/proxy.log" 2>&1 &
  proxy_pid=$!
  await_port "$proxy_pid" "$3/proxy.log" "slow proxy: listening on " || fail "the slow proxy did not start"
}
