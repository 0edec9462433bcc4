#!/usr/bin/env bash
# A seed fixes the whole game from the start screen: three new players, each against its own fresh
# account service, let the automatic player play the same seed through the tutorial level and
# chapter 1, and print the same summaries, play time included.
# usage: autoplay_thrice.sh GAME ACCOUNT_SERVICE PROTOC PROTO_DIR WORK_DIR
set -u
game=$1 service=$2 work=$5
. "$(dirname "$0")/service.sh"
. "$(dirname "$0")/autoplay.sh"

rm -rf "$work"
mkdir -p "$work"
from_start a
cat "$work/a/summaries"
[ "$(grep -c . "$work/a/summaries")" -eq 2 ] || fail "a: expected the tutorial level's and chapter 1's summaries"
for name in b c; do
  from_start "$name"
  cmp -s "$work/a/summaries" "$work/$name/summaries" || { cat "$work/$name/summaries"; fail "$name: the summaries differ from the first run's"; }
done
echo "e2e autoplay thrice: three new players played the same seed alike"
