#!/usr/bin/env bash
# The front door end to end: the real account service on a free loopback port and the game headless
# with a fresh data folder. The start button signs a new player up and in, the account and progress
# files are written, and the lobby is reached; a second start signs in with the stored account; with
# no service listening the player still reaches the lobby on local progress.
# usage: start_flow.sh GAME ACCOUNT_SERVICE INPUT_SCRIPT WORK_DIR
set -u
game=$1 service=$2 script=$3 work=$4
rm -rf "$work"
mkdir -p "$work"
fail() { echo "e2e start: $*"; exit 1; }

service_pid=""
stop_service() {
  [ -n "$service_pid" ] || return 0
  kill -TERM "$service_pid" 2>/dev/null
  wait "$service_pid" 2>/dev/null
  service_pid=""
}
trap stop_service EXIT

"$service" --port 0 --db "$work/accounts.db" >"$work/service.log" 2>&1 &
service_pid=$!
port=""
for _ in $(seq 100); do
  port=$(sed -n 's/^account-service: listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$work/service.log")
  [ -n "$port" ] && break
  kill -0 "$service_pid" 2>/dev/null || break
  sleep 0.1
done
[ -n "$port" ] || { cat "$work/service.log"; fail "the account service did not start"; }

# run NAME SERVICE_URL: one start of the game; its log lands in $work/NAME.log.
run() {
  ASAN_OPTIONS=detect_leaks=0 timeout 100 "$game" --headless --frames 60000 --until-scene gamemain --data-dir "$work/game" \
    --service "$2" --input-script "$script" >"$work/$1.log" 2>&1
  local rc=$?
  [ "$rc" -eq 0 ] || { tail -n 30 "$work/$1.log"; fail "$1: the game exited $rc"; }
}
expect() {  # expect NAME TEXT: the log of run NAME has TEXT
  grep -qF -- "$2" "$work/$1.log" || { tail -n 30 "$work/$1.log"; fail "$1: never logged: $2"; }
}
refuse() {  # refuse NAME TEXT: the log of run NAME lacks TEXT
  ! grep -qF -- "$2" "$work/$1.log" || fail "$1: should not have logged: $2"
}

url="http://127.0.0.1:$port"
run first "$url"
expect first "registration: a new account was created and stored"
expect first "sign-in: succeeded; entering with the account's progress"
expect first "lobby: reached gamemain"
[ -s "$work/game/AcountData" ] || fail "first: no /AcountData was written"
[ -s "$work/game/PrefileData" ] || fail "first: no /PrefileData was written"
registered=$(grep -c "register ec 0" "$work/service.log")
[ "$registered" -eq 1 ] || fail "the service created $registered accounts on the first start"

run second "$url"
refuse second "registration:"
expect second "sign-in: succeeded; entering with the account's progress"
expect second "lobby: reached gamemain"
[ "$(grep -c "register ec 0" "$work/service.log")" -eq 1 ] || fail "second: a new account was created"

stop_service
run offline "$url"
expect offline "sign-in: failed; entering with the local progress"
expect offline "lobby: reached gamemain"
failures=$(grep -c "account service, " "$work/offline.log")
[ "$failures" -eq 1 ] || fail "offline: the network failure was logged $failures times"
echo "e2e start: signed up, signed in again, and entered offline"
