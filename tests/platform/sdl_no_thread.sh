#!/usr/bin/env bash
# The real SDL binary where its drawing thread cannot be made: a stack limit
# of 256 MB (each new thread's stack) inside an address space of 600 MB,
# room enough for the game itself. It says so once, draws on one band and
# plays on, and a terminate signal then ends it normally (status 0), not
# with an uncaught std::system_error (abort, 134).
# Usage: sdl_no_thread.sh BINARY GAME_DIR
set -u
bin=$1
game_dir=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/data" "$tmp/game"
for sub in images sounds cutscene setting; do ln -s "$game_dir/$sub" "$tmp/game/$sub"; done
cd "$tmp/game" || exit 1
(
  ulimit -s 262144
  ulimit -v 614400
  exec env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$tmp/data" \
    timeout --preserve-status -s TERM 8 "$bin" >"$tmp/out" 2>"$tmp/err" </dev/null
)
rc=$?
said=$(grep -c '^Farrowfield: no drawing thread (' "$tmp/err")
# On one core the game never asks for a second band, so nothing is said.
want=1
[ "$(nproc)" -lt 2 ] && want=0
if [ "$rc" -ne 0 ] || [ "$said" -ne "$want" ] || ! grep -q '^SAVEPATH:' "$tmp/out"; then
  echo "FAIL: with no thread to be had the game ended with status $rc (the line said $said times)"
  echo "--- stdout ---"; tail -n 20 "$tmp/out"
  echo "--- stderr ---"; tail -n 20 "$tmp/err"
  exit 1
fi
echo "sdl_no_thread: no drawing thread, one band, and a normal end"
