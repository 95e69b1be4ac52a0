#!/usr/bin/env bash
# Starts the real SDL game binary, as run.sh builds it, on SDL's dummy video
# and audio drivers in a fresh save folder, and checks it reaches the main
# menu (its "MAIN MENU" line: the menu takes the mouse) and ends cleanly on a
# close request: a terminate signal, which the game takes as a confirmed
# close (sdl_signal.sh holds it to that), exit 0 with its normal end's line.
# Usage: sdl_smoke.sh BINARY GAME_DIR
set -u
bin=$1
game_dir=$2
wait_s=${FF_SMOKE_WAIT:-90}

tmp=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid" 2>/dev/null; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
mkdir -p "$tmp/data"

show_output() {
  echo "--- stdout ---"; tail -n 40 "$tmp/out"
  echo "--- stderr ---"; tail -n 40 "$tmp/err"
}

cd "$game_dir" || { echo "no game folder: $game_dir"; exit 1; }
# No display reachable, so no box can pop up on a developer's desktop.
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$tmp/data" \
  "$bin" >"$tmp/out" 2>"$tmp/err" </dev/null &
pid=$!

seen=0
for ((i = 0; i < wait_s * 10; i++)); do
  if grep -qx 'MAIN MENU' "$tmp/out"; then seen=1; break; fi
  if ! kill -0 "$pid" 2>/dev/null; then break; fi
  sleep 0.1
done

if [ "$seen" -ne 1 ]; then
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: no MAIN MENU line within ${wait_s} s"
  else
    wait "$pid"; rc=$?
    pid=
    if [ "$rc" -gt 128 ]; then
      echo "FAIL: the game died of signal $((rc - 128)) before the main menu"
    else
      echo "FAIL: the game ended (exit $rc) before the main menu"
    fi
  fi
  show_output
  exit 1
fi
grep -q '^SAVEPATH:' "$tmp/out" || { echo "FAIL: the menu came without the SAVEPATH: line"; show_output; exit 1; }

# The close request; a game that does not end within 5 s fails.
kill -TERM "$pid" 2>/dev/null
for ((i = 0; i < 50; i++)); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: still running 5 s after the close request"
  show_output
  exit 1
fi
wait "$pid"; rc=$?
pid=
if [ "$rc" -ne 0 ]; then
  if [ "$rc" -gt 128 ]; then echo "FAIL: the game died of signal $((rc - 128)) on the close request"
  else echo "FAIL: the game ended with exit $rc on the close request"; fi
  show_output
  exit 1
fi
# From the menu, no game to save: the normal end's line, and nothing after it.
[ "$(tail -n 1 "$tmp/out")" = "NOT KILLED" ] || { echo "FAIL: no 'NOT KILLED' line at the end"; show_output; exit 1; }
# A fresh start names no missing or broken file on the way: its one line to
# standard error is the dummy driver's software drawing.
if grep -v '^No accelerated renderer (.*); drawing in software$' "$tmp/err" | grep -q .; then
  echo "FAIL: the start-up wrote to standard error"
  show_output
  exit 1
fi
echo "sdl_smoke: main menu reached ($(grep -m1 '^SAVEPATH:' "$tmp/out")), ended on the close request"
