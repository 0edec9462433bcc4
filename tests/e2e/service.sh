# Shared by the end-to-end scripts that need the account service: sourced, not run.
# start_service SERVICE WORK_DIR [OPTION...] sets $port to where the real local service listens (a
# free loopback port, its database and log in WORK_DIR, the OPTIONs handed on); stop_service ends
# it; both are safe to repeat.
# later_service SERVICE WORK_DIR SECONDS restarts it on the same port and database with its clock
# SECONDS ahead, as if that much time had passed between two sessions.
# The rest expect $game, $service and $work ($protoc and $protos for the progress record); the
# player's data lives in $work/game. fresh_service empties $work and starts the service there, its
# address in $url; new_player ENTRY_SCRIPT does that and signs a new player up through ENTRY_SCRIPT
# (which leaves the tutorial level), stopping in the lobby.
# play NAME ARGS... runs the game headless into WORK_DIR/NAME.log and fails on a non-zero exit;
# expect NAME TEXT and refuse NAME TEXT check that log.
# decode [RECORD] prints the progress record (default $work/game/PrefileData) as text; record FIELD
# prints every value of that top-level field, one a line; edit_record AWK_PROGRAM rewrites the
# record's text between sessions.

fail() { echo "e2e: $*"; exit 1; }

service_pid=""
stop_service() {
  [ -n "$service_pid" ] || return 0
  kill -TERM "$service_pid" 2>/dev/null
  wait "$service_pid" 2>/dev/null
  service_pid=""
}
trap stop_service EXIT

# await_port PID LOG PREFIX: waits up to 10 s for process PID to write "PREFIX127.0.0.1:PORT" into
# LOG and sets $port; shows LOG and fails when it does not.
await_port() {
  local pid=$1 log=$2 prefix=$3
  port=""
  for _ in $(seq 100); do
    port=$(sed -n "s/^$prefix"'127\.0\.0\.1:\([0-9]*\).*/\1/p' "$log")
    [ -n "$port" ] && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  cat "$log"
  return 1
}

start_service() {
  local service=$1 work=$2
  shift 2
  "$service" --port 0 --db "$work/accounts.db" "$@" >"$work/service.log" 2>&1 &
  service_pid=$!
  await_port "$service_pid" "$work/service.log" "account-service: listening on " || fail "the account service did not start"
}

later_service() {
  local service=$1 work=$2 seconds=$3
  stop_service
  "$service" --port "$port" --db "$work/accounts.db" --clock-offset "$seconds" >"$work/service-later.log" 2>&1 &
  service_pid=$!
  await_port "$service_pid" "$work/service-later.log" "account-service: listening on " ||
    fail "the account service did not start again"
}

fresh_service() {
  rm -rf "$work"
  mkdir -p "$work"
  start_service "$service" "$work"
  url="http://127.0.0.1:$port"
}

new_player() {
  fresh_service
  play enter --until-scene gamemain --data-dir "$work/game" --service "$url" --input-script "$1"
  expect enter "lobby: reached gamemain"
}

play() {
  local name=$1
  shift
  ASAN_OPTIONS=detect_leaks=0 timeout 150 "$game" --headless --frames 60000 "$@" >"$work/$name.log" 2>&1
  local rc=$?
  [ "$rc" -eq 0 ] || { tail -n 30 "$work/$name.log"; fail "$name: the game exited $rc"; }
}
expect() {
  grep -qF -- "$2" "$work/$1.log" || { tail -n 30 "$work/$1.log"; fail "$1: never logged: $2"; }
}
refuse() {
  ! grep -qF -- "$2" "$work/$1.log" || fail "$1: should not have logged: $2"
}

decode() { "$protoc" --decode=rec.PrefileData -I "$protos" "$protos/PrefileData.proto" <"${1:-$work/game/PrefileData}"; }
record() { decode | sed -n "s/^$1: //p"; }
edit_record() {
  decode | awk "$1" | "$protoc" --encode=rec.PrefileData -I "$protos" "$protos/PrefileData.proto" >"$work/PrefileData.new" &&
    mv "$work/PrefileData.new" "$work/game/PrefileData" || fail "the progress record could not be edited"
}
