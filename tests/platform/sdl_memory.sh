#!/usr/bin/env bash
# The real SDL binary with too little memory to start (an address space of
# 300 MB): it ends with a line on standard error and status 3, not with an
# uncaught failure (abort, 134).
# Usage: sdl_memory.sh BINARY GAME_DIR
set -u
bin=$1
game_dir=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/data" "$tmp/game"
for sub in images sounds cutscene setting; do ln -s "$game_dir/$sub" "$tmp/game/$sub"; done
cd "$tmp/game" || exit 1
(
  ulimit -v 292968
  exec env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$tmp/data" \
    timeout 60 "$bin" >"$tmp/out" 2>"$tmp/err" </dev/null
)
rc=$?
if [ "$rc" -ne 3 ] || ! grep -q '^Farrowfield: out of memory' "$tmp/err"; then
  echo "FAIL: with 300 MB the game ended with status $rc"
  echo "--- stdout ---"; tail -n 20 "$tmp/out"
  echo "--- stderr ---"; tail -n 20 "$tmp/err"
  exit 1
fi
echo "sdl_memory: out of memory at start-up ends with its line and status 3"
