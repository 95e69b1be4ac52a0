#!/usr/bin/env bash
# Runs each libFuzzer target of a build for a short, bounded time, as many
# at once as there are cores (each fuzzer uses one).
# Usage: scripts/fuzz.sh [BUILD_DIR]   (default build-asan, made by ./test.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build-asan}"
seconds="${FF_FUZZ_SECONDS:-15}"
ls "$dir"/tests/fuzz_* >/dev/null 2>&1 || { echo "fuzz: no fuzz targets in $dir"; exit 1; }

one() {
  local f=$1 name corpus work
  name=$(basename "$f")
  corpus="tests/fuzz/corpus/${name#fuzz_}"
  work=$(mktemp -d)
  [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
  if "$f" -max_total_time="$seconds" -rss_limit_mb=2048 "$work" >/dev/null 2>"$work.log"; then
    echo "fuzz: $name ok"
    rm -rf "$work" "$work.log"
  else
    echo "fuzz: $name FAILED"; cat "$work.log"
    return 1
  fi
}

failed=0
running=0
for f in "$dir"/tests/fuzz_*; do
  [ -x "$f" ] || continue
  if [ "$running" -ge "$(nproc)" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  one "$f" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
