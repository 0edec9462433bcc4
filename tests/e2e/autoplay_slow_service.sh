#!/usr/bin/env bash
# How fast the service answers does not change the game: a new player against a prompt service
# and one against a service whose every answer comes 300 ms late play the same seed through the
# tutorial level and chapter 1 to the same summaries, play time included.
# usage: autoplay_slow_service.sh GAME ACCOUNT_SERVICE PROTOC PROTO_DIR WORK_DIR
set -u
game=$1 service=$2 work=$5
. "$(dirname "$0")/service.sh"
. "$(dirname "$0")/autoplay.sh"

rm -rf "$work"
mkdir -p "$work"
from_start prompt
from_start slow 0.3
cat "$work/prompt/summaries"
[ -s "$work/prompt/summaries" ] || fail "prompt: no summary"
cmp -s "$work/prompt/summaries" "$work/slow/summaries" || { cat "$work/slow/summaries"; fail "the run against the slow service played differently"; }
echo "e2e autoplay slow service: answers 300 ms late played the same game"
