#!/usr/bin/env bash
# Starts the real SDL game binary without a display and checks it reaches
# the save folder line of its start-up without crashing.
# Usage: sdl_smoke.sh BINARY GAME_DIR
set -u
bin=$1
game_dir=$2
wait_s=${FF_SMOKE_WAIT:-20}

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
  if grep -q '^SAVEPATH:' "$tmp/out"; then seen=1; break; fi
  if ! kill -0 "$pid" 2>/dev/null; then break; fi
  sleep 0.1
done

if [ "$seen" -ne 1 ]; then
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: no SAVEPATH: line within ${wait_s} s"
  else
    wait "$pid"; rc=$?
    if [ "$rc" -gt 128 ]; then
      echo "FAIL: the game died of signal $((rc - 128)) before the SAVEPATH: line"
    else
      echo "FAIL: the game ended (exit $rc) before the SAVEPATH: line"
    fi
  fi
  show_output
  exit 1
fi

# Reached: now stop it. SIGTERM ends the game as a confirmed close does
# (sdl_signal.sh holds it to that); SIGKILL when it does not go in time.
killed=0
if kill -0 "$pid" 2>/dev/null; then
  kill -TERM "$pid" 2>/dev/null
  for ((i = 0; i < 50; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid" 2>/dev/null; killed=1; fi
fi
wait "$pid"; rc=$?
pid=
case $rc in
  0 | 143) ;;                                  # left normally, or our SIGTERM
  137) [ "$killed" -eq 1 ] || { echo "FAIL: killed by someone else"; show_output; exit 1; } ;;
  *)
    if [ "$rc" -gt 128 ]; then echo "FAIL: the game died of signal $((rc - 128)) while stopping"
    else echo "FAIL: the game ended with exit $rc"; fi
    show_output
    exit 1 ;;
esac
echo "sdl_smoke: start-up reached $(grep -m1 '^SAVEPATH:' "$tmp/out")"
