#!/usr/bin/env bash
# A terminate signal ends the real SDL game as a confirmed close does: within
# a second, exit 0, the lines of a normal end printed, no box asked.
# Usage: sdl_signal.sh BINARY GAME_DIR
set -u
bin=$1
game_dir=$2
tmp=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid" 2>/dev/null; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
cd "$game_dir" || { echo "no game folder: $game_dir"; exit 1; }

fail() {
  echo "FAIL ($sig): $1"
  echo "--- stdout ---"; tail -n 30 "$tmp/out"
  echo "--- stderr ---"; tail -n 30 "$tmp/err"
  exit 1
}

for sig in TERM INT HUP QUIT; do
  # The last run's output goes first: under load the loop below could read
  # it before the new run's redirection empties the file.
  rm -rf "$tmp/data" "$tmp/out" "$tmp/err" && mkdir -p "$tmp/data"
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$tmp/data" \
    "$bin" >"$tmp/out" 2>"$tmp/err" </dev/null &
  pid=$!
  # Into the loop: the splash has run when the start-up's last line is out.
  for ((i = 0; i < 200; i++)); do
    grep -qs '^SAVEPATH:' "$tmp/out" && break
    kill -0 "$pid" 2>/dev/null || fail "ended before the loop"
    sleep 0.1
  done
  grep -q '^SAVEPATH:' "$tmp/out" || fail "no SAVEPATH: line within 20 s"
  sleep 0.5
  kill -"$sig" "$pid"
  for ((i = 0; i < 10; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "still running a second after SIG$sig"
  wait "$pid"; rc=$?
  pid=
  [ "$rc" -eq 0 ] || fail "exit $rc"
  # Out of the splash, no game to save: the normal end's line.
  grep -qx 'NOT KILLED' "$tmp/out" || fail "no 'NOT KILLED' line"
done
echo "sdl_signal: TERM, INT, HUP and QUIT each ended the game normally"
