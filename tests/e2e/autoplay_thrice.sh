#!/usr/bin/env bash
# A seed fixes the whole game from the start screen: three new players, each against its own fresh
# account service, let the automatic player play the same seed for the same frames and print the
# same lines (the summaries with their play times, every event, the logic steps run), but for the
# wall time and memory they measure.
# usage: autoplay_thrice.sh GAME ACCOUNT_SERVICE PROTOC PROTO_DIR WORK_DIR
set -u
game=$1 service=$2 work=$5
. "$(dirname "$0")/service.sh"
. "$(dirname "$0")/autoplay.sh"

rm -rf "$work"
mkdir -p "$work"
from_start a
grep "^autoplay: chapter\|^logic steps" "$work/a/play"
for name in b c; do
  from_start "$name"
  diff "$work/a/play" "$work/$name/play" || fail "$name: played differently from the first player"
done
echo "e2e autoplay thrice: three new players played the same seed alike"
