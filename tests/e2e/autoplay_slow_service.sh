#!/usr/bin/env bash
# How fast the service answers does not change the game: a new player against a prompt service
# and one against a service whose every answer comes 300 ms late play the same seed for the same
# frames and print the same lines (the summaries with their play times, every event, the logic
# steps run), but for the wall time and memory they measure.
# usage: autoplay_slow_service.sh GAME ACCOUNT_SERVICE PROTOC PROTO_DIR WORK_DIR
set -u
game=$1 service=$2 work=$5
. "$(dirname "$0")/service.sh"
. "$(dirname "$0")/autoplay.sh"

rm -rf "$work"
mkdir -p "$work"
from_start prompt
from_start slow 0.3
grep "^autoplay: chapter\|^logic steps" "$work/prompt/play"
diff "$work/prompt/play" "$work/slow/play" || fail "the player against the slow service played differently"
echo "e2e autoplay slow service: answers 300 ms late played the same game"
