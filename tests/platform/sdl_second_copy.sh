#!/usr/bin/env bash
# Two copies of the real SDL binary on one save folder: the second, started
# while the first shows its main menu, ends at once with status 1, says so
# on standard error and writes nothing (its box cannot show without a
# display); the first plays on and ends cleanly. A copy killed where it
# stood, holding the save folder, never keeps the next from starting.
# Usage: sdl_second_copy.sh BINARY GAME_DIR
set -u
bin=$1
game_dir=$2
wait_s=${FF_SMOKE_WAIT:-90}

tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null; done
  rm -rf "$tmp"
}
trap cleanup EXIT
mkdir -p "$tmp/data" "$tmp/game"
# A game folder of its own: the copies' option file stays out of the built one.
# No videos in it: the first copy would sit through the opening in real time
# before its menu, and the lock is what this holds to.
for sub in images sounds setting; do ln -s "$game_dir/$sub" "$tmp/game/$sub"; done
mkdir -p "$tmp/game/cutscene"
cd "$tmp/game" || exit 1

start() {   # start NAME: a copy in the background, its pid in $pid
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$tmp/data" \
    "$bin" >"$tmp/$1.out" 2>"$tmp/$1.err" </dev/null &
  pid=$!
  pids+=("$pid")
}
menu() {   # menu NAME PID: waits for its MAIN MENU line
  for ((i = 0; i < wait_s * 10; i++)); do
    grep -qx 'MAIN MENU' "$tmp/$1.out" && return 0
    kill -0 "$2" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
fail() {
  echo "FAIL: $1"
  for f in "$tmp"/*.out "$tmp"/*.err; do echo "--- $(basename "$f")"; tail -n 20 "$f"; done
  exit 1
}

start first
first=$pid
menu first "$first" || fail "the first copy never showed its main menu"
sleep 0.5
sums() { (cd "$tmp" && find data game/option.inf -type f -print0 | sort -z | xargs -0 md5sum); }
before=$(sums)

start second
second=$pid
for ((i = 0; i < 100; i++)); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
kill -0 "$second" 2>/dev/null && fail "the second copy still runs 10 s after its start"
wait "$second"; rc=$?
[ "$rc" -eq 1 ] || fail "the second copy ended with status $rc, not 1"
grep -q '^Farrowfield is already running with this save folder' "$tmp/second.err" ||
  fail "the second copy did not say why it ended"
grep -q '^SAVEPATH' "$tmp/second.out" && fail "the second copy went on to its start-up"
after=$(sums)
[ "$before" = "$after" ] || fail "the save folder or the option file changed under the second copy"
kill -0 "$first" 2>/dev/null || fail "the first copy ended with the second"

kill -TERM "$first"
wait "$first"; rc=$?
[ "$rc" -eq 0 ] || fail "the first copy ended with status $rc"

# A copy killed where it stands, holding the save folder; the next one starts.
start killed
menu killed "$pid" || fail "the third copy never showed its main menu"
kill -KILL "$pid"; wait "$pid" 2>/dev/null
[ -d "$tmp/data/Quillnest Entertainment/Farrowfield" ] || fail "no save folder left by the killed copy"
start next
menu next "$pid" || fail "the hold of a killed copy kept the next from starting"
kill -TERM "$pid"; wait "$pid"

# Nothing put in the save folder lets a second copy in: a FIFO where older
# copies kept their lock file (the other cases are the headless suite's).
folder="$tmp/data/Quillnest Entertainment/Farrowfield"
for thing in fifo; do
  rm -rf "$folder/running.lock"
  mkfifo "$folder/running.lock"
  start "held-$thing"
  held=$pid
  menu "held-$thing" "$held" || fail "a $thing in the save folder kept the game from starting"
  start "refused-$thing"
  refused=$pid
  for ((i = 0; i < 100; i++)); do kill -0 "$refused" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$refused" 2>/dev/null && fail "with a $thing in the folder, a second copy still runs"
  wait "$refused"; rc=$?
  [ "$rc" -eq 1 ] || fail "with a $thing in the folder, the second copy ended with status $rc, not 1"
  grep -q "Cannot hold" "$tmp/held-$thing.err" && fail "with a $thing in the folder, the first copy held no lock"
  kill -TERM "$held"; wait "$held"
done
echo "sdl_second_copy: the second copy ended (status 1) and wrote nothing; a dead copy's hold blocked nothing;" \
  "a FIFO in the folder let no second copy in"
