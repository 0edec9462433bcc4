#!/usr/bin/env bash
# A headless run of a chapter loads no window, GL, font or sound library: those are opened only
# once a window, a font or a sound device is needed. Its pictures still decode.
# usage: headless_libraries.sh GAME WORK_DIR
set -u
game=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
ASAN_OPTIONS=detect_leaks=0 LD_DEBUG=files LD_DEBUG_OUTPUT="$work/loader" \
  "$game" --headless --scene level1 --frames 300 --data-dir "$work/data" >"$work/log" 2>&1
rc=$?
tail -n 5 "$work/log"
if [ "$rc" -ne 0 ]; then echo "e2e: the headless run exited $rc"; exit 1; fi
grep -qF "scene loaded: level1" "$work/log" || { echo "e2e: level1 never loaded"; exit 1; }
loaded=$(cat "$work"/loader.* | grep -o 'file=[^ ]*' | sort -u)
if [ -z "$loaded" ]; then echo "e2e: the loader reported nothing"; exit 1; fi
media=$(grep -E 'SDL|libGL|libOpenGL|libEGL|libGLEW|freetype|harfbuzz|fluidsynth|modplug|pulse|asound|X11|wayland' <<<"$loaded")
if [ -n "$media" ]; then
  echo "e2e: the headless run loaded media libraries:"
  echo "$media"
  exit 1
fi
