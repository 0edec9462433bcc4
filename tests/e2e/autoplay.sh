# Shared by the automatic player's end-to-end scripts, after service.sh: sourced, not run.
# Expects $game, $service, $protoc, $protos and $work. The player's progress lives in $work/game.
# new_player ENTRY_SCRIPT empties $work, starts the service (its address in $url), signs a new player up through
# ENTRY_SCRIPT (which leaves the tutorial level) and stops in the lobby; autoplay NAME ARGS...
# lets the automatic player play into $work/NAME.log and fails unless it exits 0; record FIELD
# prints that field of the progress record, one value a line.

new_player() {
  rm -rf "$work"
  mkdir -p "$work"
  start_service "$service" "$work"
  url="http://127.0.0.1:$port"
  play enter --until-scene gamemain --data-dir "$work/game" --service "$url" --input-script "$1"
  expect enter "lobby: reached gamemain"
}

autoplay() {
  local name=$1
  shift
  ASAN_OPTIONS=detect_leaks=0 timeout 250 "$game" --headless --autoplay --data-dir "$work/game" --service "$url" "$@" \
    >"$work/$name.log" 2>&1
  local rc=$?
  [ "$rc" -eq 0 ] || { tail -n 30 "$work/$name.log"; fail "$name: the game exited $rc"; }
}

record() {
  "$protoc" --decode=rec.PrefileData -I "$protos" "$protos/PrefileData.proto" <"$work/game/PrefileData" |
    sed -n "s/^$1: //p"
}
