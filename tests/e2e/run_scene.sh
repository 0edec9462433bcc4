#!/usr/bin/env bash
# Runs the game headless on one scene; passes when it exits 0 and its log has the expected line.
# usage: run_scene.sh GAME SCENE FRAMES DATA_DIR PATTERN [GAME OPTIONS...]
set -u
game=$1 scene=$2 frames=$3 data=$4 pattern=$5
shift 5
rm -rf "$data"
out=$(ASAN_OPTIONS=detect_leaks=0 "$game" --headless --scene "$scene" --frames "$frames" --data-dir "$data" "$@" 2>&1)
rc=$?
printf '%s\n' "$out" | tail -n 20
if [ "$rc" -ne 0 ]; then echo "e2e: $scene exited $rc"; exit 1; fi
if ! printf '%s\n' "$out" | grep -qF -- "$pattern"; then echo "e2e: $scene never logged: $pattern"; exit 1; fi
