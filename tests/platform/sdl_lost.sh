#!/usr/bin/env bash
# What goes away under the real SDL game: a standard output whose reader
# stopped (`farrowfield | head -1`) must not end it, and a display whose X
# server ends must end it as a terminate signal does (exit 0, the lines of
# a normal end), not at once with nothing saved.
# Usage: sdl_lost.sh BINARY GAME_DIR
set -u
bin=$1
game_dir=$2
tmp=$(mktemp -d)
pid=
xpid=
cleanup() {
  for p in $pid $xpid; do kill -0 "$p" 2>/dev/null && kill -KILL "$p" 2>/dev/null; done
  rm -rf "$tmp"
}
trap cleanup EXIT
cd "$game_dir" || { echo "no game folder: $game_dir"; exit 1; }

fail() {
  echo "FAIL ($case): $1"
  for f in out err; do [ -f "$tmp/$f" ] && { echo "--- $f ---"; tail -n 30 "$tmp/$f"; }; done
  exit 1
}

# 1. The reader of standard output stops after its first line.
case=pipe
mkdir -p "$tmp/data"
mkfifo "$tmp/pipe"
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$tmp/data" \
  "$bin" >"$tmp/pipe" 2>"$tmp/err" </dev/null &
pid=$!
head -n 1 <"$tmp/pipe" >"$tmp/first"
[ -s "$tmp/first" ] || fail "no first line"
# Start-up and the splash print many more lines into the closed pipe.
for ((i = 0; i < 40; i++)); do
  kill -0 "$pid" 2>/dev/null || break
  [ -d "$tmp/data/Quillnest Entertainment/Farrowfield" ] && [ "$i" -ge 20 ] && break
  sleep 0.1
done
sleep 1
kill -0 "$pid" 2>/dev/null || { wait "$pid"; fail "ended (status $?) once its standard output was closed"; }
kill -TERM "$pid"
for ((i = 0; i < 100; i++)); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "still running ten seconds after SIGTERM"
wait "$pid"; rc=$?
pid=
[ "$rc" -eq 0 ] || fail "exit $rc after SIGTERM"

# 2. The X server ends under the game.
case=display
if ! command -v Xvfb >/dev/null; then
  echo "sdl_lost: no Xvfb (apt: xvfb); the display case is not run"
  echo "sdl_lost: a closed standard output left the game running"
  exit 0
fi
rm -rf "$tmp/data" "$tmp/out" "$tmp/err" && mkdir -p "$tmp/data"
for n in $(seq 90 140); do [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }; done
Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >"$tmp/xvfb" 2>&1 &
xpid=$!
for ((i = 0; i < 50; i++)); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
env -u WAYLAND_DISPLAY DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$tmp/data" \
  "$bin" >"$tmp/out" 2>"$tmp/err" </dev/null &
pid=$!
for ((i = 0; i < 200; i++)); do
  grep -qs '^SAVEPATH:' "$tmp/out" && break
  kill -0 "$pid" 2>/dev/null || fail "ended before the loop"
  sleep 0.1
done
grep -q '^SAVEPATH:' "$tmp/out" || fail "no SAVEPATH: line within 20 s"
sleep 0.5
kill -TERM "$xpid"
wait "$xpid" 2>/dev/null
xpid=
for ((i = 0; i < 100; i++)); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "still running ten seconds after the display went"
wait "$pid"; rc=$?
pid=
[ "$rc" -eq 0 ] || fail "exit $rc"
grep -q 'The display went away' "$tmp/err" || fail "the lost display is not named"
grep -qx 'NOT KILLED' "$tmp/out" || fail "no 'NOT KILLED' line: the normal end did not run"
echo "sdl_lost: a closed standard output left the game running; a lost display ended it as a terminate signal does"
